#include "print/teinlegersatz.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

constexpr double Genau = 1e-6;

// The parts of [A, B] on the line outside the intervals Sperren.
std::vector<std::pair<double, double>> Ohne(double A, double B, std::vector<std::pair<double, double>> Sperren)
{
    std::sort(Sperren.begin(), Sperren.end());
    std::vector<std::pair<double, double>> r;
    double von = A;
    for (const auto &s : Sperren) {
        if (s.second <= von || s.first >= B)
            continue;
        if (s.first > von)
            r.emplace_back(von, s.first);
        von = std::max(von, s.second);
    }
    if (von < B)
        r.emplace_back(von, B);
    return r;
}

// Joins intervals that overlap or touch.
std::vector<std::pair<double, double>> Vereint(std::vector<std::pair<double, double>> Stuecke)
{
    std::sort(Stuecke.begin(), Stuecke.end());
    std::vector<std::pair<double, double>> r;
    for (const auto &s : Stuecke) {
        if (!r.empty() && s.first <= r.back().second + Genau)
            r.back().second = std::max(r.back().second, s.second);
        else
            r.push_back(s);
    }
    return r;
}

} // namespace

bool SetzeEinleger(const std::vector<TRechteck> &Groessen, const TRechteck &Flaeche, int ProBlatt,
    const TSatzMasse &Masse, std::vector<TPlatz> &Plaetze, std::size_t &ZuGross)
{
    Plaetze.clear();
    const double links = Flaeche.X + Masse.Rand(), oben = Flaeche.Y + Masse.Rand();
    const double rechts = Flaeche.Rechts() - Masse.Rand(), unten = Flaeche.Unten() - Masse.Rand();
    const auto passt = [&](double B, double H) { return B <= rechts - links + Genau && H <= unten - oben + Genau; };
    int blatt = 0, aufBlatt = 0;
    double x = links, y = oben, zeile = 0;
    for (std::size_t i = 0; i < Groessen.size(); ++i) {
        double b = Groessen[i].B, h = Groessen[i].H;
        bool gedreht = false;
        if (!passt(b, h)) {
            if (!passt(h, b)) {
                ZuGross = i;
                Plaetze.clear();
                return false;
            }
            std::swap(b, h);
            gedreht = true;
        }
        const auto neuesBlatt = [&] {
            ++blatt;
            aufBlatt = 0;
            x = links;
            y = oben;
            zeile = 0;
        };
        if (ProBlatt > 0 && aufBlatt >= ProBlatt)
            neuesBlatt();
        if (x > links && x + b > rechts + Genau) {
            // The next row.
            x = links;
            y += zeile + Masse.Abstand;
            zeile = 0;
        }
        if (aufBlatt > 0 && y + h > unten + Genau)
            neuesBlatt();
        TPlatz p;
        p.Blatt = blatt;
        p.Feld = {x, y, b, h};
        p.Gedreht = gedreht;
        Plaetze.push_back(p);
        ++aufBlatt;
        x += b + Masse.Abstand;
        zeile = std::max(zeile, h);
    }
    return true;
}

std::vector<TStrecke> Schnittmarken(const std::vector<TRechteck> &Stuecke, const TSatzMasse &Masse)
{
    const double a = Masse.MarkenAbstand, l = Masse.MarkenLaenge;
    // Marks on one line, gathered by their line: horizontal ones by y, vertical ones by x.
    std::map<double, std::vector<std::pair<double, double>>> waagrecht, senkrecht;
    const auto rund = [](double v) { return double(static_cast<long long>(v * 1e4 + (v < 0 ? -0.5 : 0.5))) / 1e4; };
    for (const TRechteck &s : Stuecke) {
        for (const double y : {s.Y, s.Unten()}) {
            waagrecht[rund(y)].emplace_back(s.X - a - l, s.X - a);
            waagrecht[rund(y)].emplace_back(s.Rechts() + a, s.Rechts() + a + l);
        }
        for (const double x : {s.X, s.Rechts()}) {
            senkrecht[rund(x)].emplace_back(s.Y - a - l, s.Y - a);
            senkrecht[rund(x)].emplace_back(s.Unten() + a, s.Unten() + a + l);
        }
    }
    // The stretches of a horizontal line at y that stay clear of every piece
    // it crosses (each keeps the marks MarkenAbstand away); a vertical line is
    // the same on the pieces mirrored at the diagonal.
    const auto frei
        = [a](const std::vector<TRechteck> &Teile, double Y, const std::vector<std::pair<double, double>> &Marken) {
              std::vector<std::pair<double, double>> sperren;
              for (const TRechteck &s : Teile)
                  if (Y > s.Y - a - Genau && Y < s.Unten() + a + Genau)
                      sperren.emplace_back(s.X - a + Genau, s.Rechts() + a - Genau);
              std::vector<std::pair<double, double>> offen;
              for (const auto &m : Marken)
                  for (const auto &f : Ohne(m.first, m.second, sperren))
                      offen.push_back(f);
              std::vector<std::pair<double, double>> lang;
              for (const auto &f : Vereint(offen))
                  if (f.second - f.first > Genau)
                      lang.push_back(f);
              return lang;
          };
    std::vector<TRechteck> gespiegelt;
    for (const TRechteck &s : Stuecke)
        gespiegelt.push_back({s.Y, s.X, s.H, s.B});
    std::vector<TStrecke> r;
    for (auto &[y, marken] : waagrecht)
        for (const auto &f : frei(Stuecke, y, marken))
            r.push_back({f.first, y, f.second, y});
    for (auto &[x, marken] : senkrecht)
        for (const auto &f : frei(gespiegelt, x, marken))
            r.push_back({x, f.first, x, f.second});
    return r;
}
