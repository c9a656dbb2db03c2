/*
 * Paints a button from numbered bitmap faces: the control id and the button state give the number,
 * and the face comes from the pixmap cache or else from the resources. Painting and size hint both
 * fall back to QPushButton when the normal face is missing.
 */
#include "platform/tbitmapknopf.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include "platform/tdialog.h"

TBitmapKnopf::TBitmapKnopf(QWidget *Eltern) : QPushButton(Eltern)
{
    setFlat(true);
}

int TBitmapKnopf::Id() const
{
    return TDialog::IdVon(this);
}

QPixmap TBitmapKnopf::Gesicht(int Nummer)
{
    const QString schluessel = QStringLiteral("varelto-gesicht-%1").arg(Nummer);
    QPixmap bild;
    if (QPixmapCache::find(schluessel, &bild))
        return bild;
    const QString svg = QStringLiteral(":/bitmaps/%1.svg").arg(Nummer);
    if (QFile::exists(svg)) {
        QSvgRenderer renderer(svg);
        bild = QPixmap(renderer.defaultSize());
        bild.fill(Qt::transparent);
        // The painter lives in this block only, so it has ended before the pixmap is cached and
        // returned.
        QPainter maler(&bild);
        renderer.render(&maler);
    } else {
        bild.load(QStringLiteral(":/bitmaps/%1.png").arg(Nummer));
    }
    if (!bild.isNull())
        QPixmapCache::insert(schluessel, bild);
    return bild;
}

int TBitmapKnopf::AktuellesGesicht() const
{
    // Pressed wins over focused: a button with id 1 held down while it has the focus gives 3001,
    // not 5001.
    if (isDown())
        return Id() + 3000;
    if (hasFocus())
        return Id() + 5000;
    return Id() + 1000;
}

QSize TBitmapKnopf::sizeHint() const
{
    const QPixmap normal = Gesicht(Id() + 1000);
    return normal.isNull() ? QPushButton::sizeHint() : normal.size();
}

void TBitmapKnopf::paintEvent(QPaintEvent *Ereignis)
{
    QPixmap bild = Gesicht(AktuellesGesicht());
    if (bild.isNull())
        bild = Gesicht(Id() + 1000);
    if (bild.isNull()) {
        QPushButton::paintEvent(Ereignis);
        return;
    }
    QPainter maler(this);
    if (!isEnabled()) {
        maler.setOpacity(0.4);
    }
    maler.drawPixmap((width() - bild.width()) / 2, (height() - bild.height()) / 2, bild);
}
