/*
 * Keeps the preview's rows and shows them to the view in batches. Dazu stores a row silently;
 * Zeige then announces what has come in since its last call. m_gezeigt is the border between the
 * two: rowCount and data go by it, not by the size of m_zeilen, so the view never meets a row it
 * was not told of.
 */
#include "import/timportzeilenmodell.h"

#include <QBrush>
#include <QColor>

#include "model/medienart.h"
#include "model/zeit.h"
#include "platform/ansitext.h"

void TImportZeilenModell::Leeren()
{
    beginResetModel();
    m_zeilen.clear();
    m_gezeigt = 0;
    m_weggelassen = 0;
    endResetModel();
}

void TImportZeilenModell::Dazu(const TImportZeile &Zeile)
{
    if (m_zeilen.size() >= MaxZeilen) {
        ++m_weggelassen;
        return;
    }
    m_zeilen.push_back(Zeile);
}

void TImportZeilenModell::Zeige()
{
    // An empty batch must not be announced, as its last row would lie before its first.
    if (m_gezeigt == m_zeilen.size())
        return;
    // The last row is inclusive: with 200 shown and 250 held, rows 200 to 249 are announced.
    beginInsertRows({}, static_cast<int>(m_gezeigt), static_cast<int>(m_zeilen.size()) - 1);
    m_gezeigt = m_zeilen.size();
    endInsertRows();
}

int TImportZeilenModell::rowCount(const QModelIndex &Eltern) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return Eltern.isValid() ? 0 : static_cast<int>(m_gezeigt);
}

int TImportZeilenModell::columnCount(const QModelIndex &Eltern) const
{
    return Eltern.isValid() ? 0 : AnzahlSpalten;
}

QVariant TImportZeilenModell::data(const QModelIndex &Index, int Rolle) const
{
    if (!Index.isValid() || static_cast<std::size_t>(Index.row()) >= m_gezeigt)
        return {};
    const TImportZeile &z = m_zeilen[static_cast<std::size_t>(Index.row())];
    // New rows fall through to the empty value and keep the view's own colour.
    if (Rolle == Qt::ForegroundRole && z.Status != TImportStatus::Neu)
        return QBrush(z.Status == TImportStatus::Abgelehnt ? QColor(160, 0, 0) : QColor(100, 100, 100));
    if (Rolle != Qt::DisplayRole && Rolle != Qt::ToolTipRole)
        return {};
    switch (Index.column()) {
    case sp_Status: return QString::fromUtf8(StatusText(z.Status));
    // A type outside 1 to 10 leaves the cell empty.
    case sp_Art: return z.Typ >= 1 && z.Typ <= 10 ? AnsiInQString(MedienartKurztext(z.Typ)) : QString();
    case sp_Titel: return AnsiInQString(z.Titel);
    case sp_Interpret: return AnsiInQString(z.Interpret);
    case sp_Platten: return z.Platten ? QVariant(int(z.Platten)) : QVariant();
    case sp_AnzahlTitel: return z.AnzahlTitel;
    case sp_Spieldauer: return AnsiInQString(ZeitInString(z.Spieldauer));
    case sp_Grund:
        // The place is put before a refusal's reason; a twin's row shows its reason alone.
        return QString::fromStdString(
            z.Stelle.empty() || z.Status != TImportStatus::Abgelehnt ? z.Grund : z.Stelle + ": " + z.Grund);
    default: return {};
    }
}

QVariant TImportZeilenModell::headerData(int Abschnitt, Qt::Orientation Richtung, int Rolle) const
{
    if (Rolle != Qt::DisplayRole || Richtung != Qt::Horizontal)
        return QAbstractTableModel::headerData(Abschnitt, Richtung, Rolle);
    static const char *const namen[AnzahlSpalten]
        = {"Status", "Art", "Titel", "Interpret", "Platten", "Titelzahl", "Spieldauer", "Grund"};
    return Abschnitt >= 0 && Abschnitt < AnzahlSpalten ? QString::fromUtf8(namen[Abschnitt]) : QVariant();
}
