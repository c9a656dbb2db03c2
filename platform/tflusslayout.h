#pragma once
// A layout that puts its items side by side and starts a new row where the
// width ends, as words on a line: the toolbar keeps all its buttons on a
// narrow screen (a large scale) instead of widening the window beyond it.

#include <QLayout>
#include <QList>

class TFlussLayout final : public QLayout
{
public:
    explicit TFlussLayout(int Abstand = 2);
    ~TFlussLayout() override;

    void addItem(QLayoutItem *Element) override;
    int count() const override { return int(m_elemente.size()); }
    QLayoutItem *itemAt(int Index) const override;
    QLayoutItem *takeAt(int Index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int Breite) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &Flaeche) override;

private:
    // Lays the items out in Flaeche (only measures unless Setzen); the height used.
    int Lege(const QRect &Flaeche, bool Setzen) const;

    QList<QLayoutItem *> m_elemente;
    int m_abstand;
};
