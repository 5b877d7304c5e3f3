# The game as one library with its scene, which the program, the tests and the benchmark all link.
file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/*.cpp src/*.h)
list(FILTER sources EXCLUDE REGEX "/(main|speaker_module)\\.cpp$")

# The folders of scene/ are for the reader. To QML it is one flat module.
file(GLOB_RECURSE scene CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} scene/*.qml)
foreach(file IN LISTS scene)
    cmake_path(GET file FILENAME name)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
endforeach()
set_source_files_properties(scene/controls/Style.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)

qt_add_library(decant_game STATIC ${sources})
# The moc of Qt 6.4 cannot parse <concepts>, so it is told that it has seen that header already.
set_target_properties(decant_game PROPERTIES AUTOMOC ON AUTOMOC_MOC_OPTIONS -D_GLIBCXX_CONCEPTS)
# Without this, moc overlooks a header that was added since the last build.
set_target_properties(decant_game PROPERTIES AUTOGEN_TARGET_DEPENDS "${sources}")
qt_add_qml_module(decant_game
    URI Decant
    VERSION 1.0
    RESOURCE_PREFIX /
    OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Decant
    DEPENDENCIES QtQuick
    QML_FILES ${scene})

# Compiling the bindings on to C++ lengthens the build and was measured to gain nothing.
set_target_properties(decant_game PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
target_link_libraries(decant_game PUBLIC Qt6::Quick Qt6::Network PRIVATE Qt6::Svg)
target_include_directories(decant_game PUBLIC src PRIVATE ${PROJECT_BINARY_DIR}/generated)
target_precompile_headers(decant_game PRIVATE
    <QJsonObject> <QQmlComponent> <QQmlContext> <QQmlEngine> <QQuickItem> <coroutine>)

# Qt's generated type registration includes each header by its bare name.
foreach(file IN LISTS sources)
    cmake_path(GET file PARENT_PATH folder)
    list(APPEND folders ${folder})
endforeach()
list(REMOVE_DUPLICATES folders)
target_include_directories(decant_game PRIVATE ${folders})
