#pragma once
// A push button drawn with bitmap faces numbered by its control id: id + 1000
// normal, id + 3000 pressed, id + 5000 focused (resources ":/bitmaps/N.svg" or
// ".png"). Without faces it shows as a plain button. Promote a QPushButton
// named id<N> in a .ui to use it.

#include <QPixmap>
#include <QPushButton>

class TBitmapKnopf final : public QPushButton
{
    Q_OBJECT
public:
    explicit TBitmapKnopf(QWidget *Eltern = nullptr);

    int Id() const;
    // The face for a resource number, or a null pixmap.
    static QPixmap Gesicht(int Nummer);
    // The face that the button shows now: normal, pressed or focused.
    int AktuellesGesicht() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *Ereignis) override;
};
