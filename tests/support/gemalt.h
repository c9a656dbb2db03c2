#pragma once
// Whether a window's picture shows anything: an empty frame has a colour or
// two, text and icons many.

#include <QImage>
#include <set>

inline bool ZeigtInhalt(const QImage &Bild)
{
    std::set<QRgb> farben;
    for (int y = 0; y < Bild.height(); y += 2)
        for (int x = 0; x < Bild.width(); x += 2)
            farben.insert(Bild.pixel(x, y));
    return farben.size() > 4;
}
