#pragma once
// A label whose text is fixed when it is made; it takes no part in a
// dialog's data exchange. Use it in a .ui by promoting a QLabel.

#include <QLabel>

class TInfoStatic final : public QLabel
{
    Q_OBJECT
public:
    explicit TInfoStatic(QWidget *Eltern = nullptr) : QLabel(Eltern) {}
    TInfoStatic(const QString &Text, QWidget *Eltern) : QLabel(Text, Eltern) {}
};
