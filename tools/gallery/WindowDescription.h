#pragma once
#include <QJsonObject>

class QWidget;

// Every control of a window: design name, kind, text, visible, enabled, geometry.
QJsonObject describeWindow(QWidget* window);
