#include "ui/tcdlistenmodell.h"

#include <QFontMetrics>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "model/listenzeile.h"
#include "model/tcd.h"
#include "model/zeichensatz.h"
#include "platform/ansitext.h"

namespace {
constexpr std::size_t LaengeCDZeile = 130;
constexpr std::string_view Trenner = " // ";
} // namespace

TCDListenModell::TCDListenModell(std::vector<TCD *> Sammlung, QObject *Eltern)
    : QAbstractListModel(Eltern), m_sammlung(std::move(Sammlung))
{
}

QString TCDListenModell::ListenEintrag(std::string_view Titel, std::string_view Interpret, std::size_t Laenge)
{
    std::string zeile = ListenZeile(Titel, Interpret);
    if (zeile.size() > Laenge)
        zeile.resize(Laenge);
    return AnsiInQString(zeile);
}

int TCDListenModell::rowCount(const QModelIndex &Eltern) const
{
    return Eltern.isValid() ? 0 : int(m_sammlung.size());
}

QVariant TCDListenModell::data(const QModelIndex &Index, int Rolle) const
{
    if (!Index.isValid() || Index.row() >= int(m_sammlung.size()))
        return {};
    if (Rolle == Qt::DisplayRole) {
        const TCD &cd = *m_sammlung[std::size_t(Index.row())];
        return ListenEintrag(cd.CDTitelView(), cd.CDInterpretView(), LaengeCDZeile);
    }
    if (Rolle == Qt::SizeHintRole && Index.row() == 0 && m_groesse.isValid())
        return m_groesse;
    return {};
}

void TCDListenModell::SetzeZeilenGroesse(const QSize &Groesse)
{
    m_groesse = Groesse;
    if (!m_sammlung.empty())
        emit dataChanged(index(0), index(0), {Qt::SizeHintRole});
}

// Shaping every line of a large collection costs more than the list itself:
// lines are ranked by the sum of their characters' widths, and the few widest
// of those are measured exactly.
int TCDListenModell::BreitesteZeile(const QFont &Schrift) const
{
    if (m_sammlung.empty())
        return -1;
    constexpr std::size_t Kandidaten = 8;
    const QFontMetrics masse(Schrift);
    std::array<int, 256> zeichenBreite;
    for (int b = 0; b < 256; ++b)
        zeichenBreite[std::size_t(b)] = masse.horizontalAdvance(QChar(AnsiInUnicode(static_cast<unsigned char>(b))));
    const auto breite = [&](std::string_view Text, std::size_t &Rest) {
        Text = Text.substr(0, std::min(Rest, Text.size()));
        Rest -= Text.size();
        int summe = 0;
        for (const char c : Text)
            summe += zeichenBreite[static_cast<unsigned char>(c)];
        return summe;
    };
    std::vector<std::pair<int, int>> schaetzung; // (estimated width, line)
    schaetzung.reserve(m_sammlung.size());
    for (std::size_t i = 0; i < m_sammlung.size(); ++i) {
        const TCD &cd = *m_sammlung[i];
        std::size_t rest = LaengeCDZeile;
        int b = breite(cd.CDTitelView(), rest);
        b += breite(Trenner, rest);
        b += breite(cd.CDInterpretView(), rest);
        schaetzung.emplace_back(b, int(i));
    }
    const auto n = std::min(Kandidaten, schaetzung.size());
    std::partial_sort(schaetzung.begin(), schaetzung.begin() + long(n), schaetzung.end(),
        [](const auto &a, const auto &b) { return a.first > b.first; });
    int breiteste = schaetzung.front().second;
    int groesste = -1;
    for (std::size_t k = 0; k < n; ++k) {
        const int b = masse.horizontalAdvance(data(index(schaetzung[k].second)).toString());
        if (b > groesste) {
            groesste = b;
            breiteste = schaetzung[k].second;
        }
    }
    return breiteste;
}
