#include "platform/tflusslayout.h"

#include <QWidget>

TFlussLayout::TFlussLayout(int Abstand) : m_abstand(Abstand)
{
    setContentsMargins(0, 0, 0, 0);
}

TFlussLayout::~TFlussLayout()
{
    while (QLayoutItem *e = takeAt(0))
        delete e;
}

void TFlussLayout::addItem(QLayoutItem *Element)
{
    m_elemente.append(Element);
}

QLayoutItem *TFlussLayout::itemAt(int Index) const
{
    return Index >= 0 && Index < m_elemente.size() ? m_elemente.at(Index) : nullptr;
}

QLayoutItem *TFlussLayout::takeAt(int Index)
{
    return Index >= 0 && Index < m_elemente.size() ? m_elemente.takeAt(Index) : nullptr;
}

int TFlussLayout::heightForWidth(int Breite) const
{
    return Lege(QRect(0, 0, Breite, 0), false);
}

QSize TFlussLayout::minimumSize() const
{
    // As narrow as the widest item: the rows take the rest.
    QSize s;
    for (const QLayoutItem *e : m_elemente)
        s = s.expandedTo(e->minimumSize());
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize TFlussLayout::sizeHint() const
{
    // All in one row.
    int breite = 0;
    int hoehe = 0;
    for (const QLayoutItem *e : m_elemente) {
        if (breite > 0)
            breite += m_abstand;
        breite += e->sizeHint().width();
        hoehe = std::max(hoehe, e->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return {breite + m.left() + m.right(), hoehe + m.top() + m.bottom()};
}

void TFlussLayout::setGeometry(const QRect &Flaeche)
{
    QLayout::setGeometry(Flaeche);
    Lege(Flaeche, true);
}

int TFlussLayout::Lege(const QRect &Flaeche, bool Setzen) const
{
    const QRect innen = Flaeche.marginsRemoved(contentsMargins());
    int x = innen.x();
    int y = innen.y();
    int zeilenHoehe = 0;
    for (QLayoutItem *e : m_elemente) {
        if (e->isEmpty())
            continue;
        const QSize s = e->sizeHint();
        if (x > innen.x() && x + s.width() > innen.right() + 1) {
            x = innen.x();
            y += zeilenHoehe + m_abstand;
            zeilenHoehe = 0;
        }
        if (Setzen)
            e->setGeometry(QRect(QPoint(x, y), s));
        x += s.width() + m_abstand;
        zeilenHoehe = std::max(zeilenHoehe, s.height());
    }
    const QMargins m = contentsMargins();
    return y + zeilenHoehe - Flaeche.y() + m.bottom();
}
