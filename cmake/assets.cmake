# Everything in assets/ is packaged into the game. Scores (*.tune) are rendered to sound first.
file(GLOB_RECURSE files CONFIGURE_DEPENDS assets/*.svg assets/*.json)
qt_add_resources(decant_game assets PREFIX / BASE ${PROJECT_SOURCE_DIR} FILES ${files})

file(GLOB_RECURSE scores CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} assets/*.tune)
foreach(score IN LISTS scores)
    cmake_path(REPLACE_EXTENSION score wav OUTPUT_VARIABLE clip)
    cmake_path(GET clip PARENT_PATH folder)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/${folder})
    add_custom_command(
        OUTPUT ${PROJECT_BINARY_DIR}/${clip}
        COMMAND decant-synth ${PROJECT_SOURCE_DIR}/${score} ${clip}
        DEPENDS decant-synth ${score})
    list(APPEND clips ${PROJECT_BINARY_DIR}/${clip})
endforeach()
qt_add_resources(decant_game sounds PREFIX / BASE ${PROJECT_BINARY_DIR} FILES ${clips}
    OPTIONS --no-compress)
