import QtQuick

// Makes its one child, as a child of its own parent, only while it is active. Unlike a Loader in
// Qt 6.4, it can make a component that is bound to its file.
Repeater {
    property bool active

    model: active ? 1 : 0
}
