// Draws the program's icon at one size for the icon theme: a build step,
// so the bitmap always matches the drawing.
//   varelto-symbolbild ICON.svg SIZE OUT.png

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "Aufruf: varelto-symbolbild BILD.svg GRÖSSE AUS.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "minimal");
    QGuiApplication app(argc, argv);
    const int groesse = QByteArray(argv[2]).toInt();
    QSvgRenderer zeichnung(QString::fromLocal8Bit(argv[1]));
    if (!zeichnung.isValid() || groesse <= 0)
        return 1;
    QImage bild(groesse, groesse, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    zeichnung.render(&maler);
    maler.end();
    return bild.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
