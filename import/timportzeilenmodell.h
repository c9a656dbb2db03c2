#pragma once
// The rows of an import's preview as a table: status, kind, title,
// performer, discs, titles, playing time, and where and why. Rows come in
// while the file is read and show in batches; beyond MaxZeilen they are
// only counted, so that a file of millions of lines keeps its memory.

#include <QAbstractTableModel>
#include <vector>

#include "import/timport.h"

class TImportZeilenModell final : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr std::size_t MaxZeilen = 100000;
    enum TSpalte
    {
        sp_Status,
        sp_Art,
        sp_Titel,
        sp_Interpret,
        sp_Platten,
        sp_AnzahlTitel,
        sp_Spieldauer,
        sp_Grund,
        AnzahlSpalten
    };

    using QAbstractTableModel::QAbstractTableModel;

    void Leeren();
    // A row read; it shows at the next Zeige().
    void Dazu(const TImportZeile &Zeile);
    void Zeige();
    // Rows read beyond MaxZeilen.
    std::size_t Weggelassen() const { return m_weggelassen; }
    const TImportZeile &Zeile(int Nummer) const { return m_zeilen.at(static_cast<std::size_t>(Nummer)); }

    int rowCount(const QModelIndex &Eltern = {}) const override;
    int columnCount(const QModelIndex &Eltern = {}) const override;
    QVariant data(const QModelIndex &Index, int Rolle) const override;
    QVariant headerData(int Abschnitt, Qt::Orientation Richtung, int Rolle) const override;

private:
    std::vector<TImportZeile> m_zeilen;
    std::size_t m_gezeigt = 0;
    std::size_t m_weggelassen = 0;
};
