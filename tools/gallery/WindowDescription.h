#pragma once
#include <QJsonObject>
#include <QStringList>

class QWidget;

// Every control of a window: design name, kind, text, the text as shown (access-key
// marks taken out where they mark one), visible, enabled, geometry.
QJsonObject describeWindow(QWidget* window);

// "Window.Control" of each caption in a description that shows a lone "&" before a
// letter: an access key meant, a literal ampersand shown.
QStringList literalAccessMarks(const QJsonObject& window);
