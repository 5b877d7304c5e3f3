import QtQuick

Item {
    width: 450
    height: 800
}
