// drucken testseite: one page that shows where the printable area and an
// inch lie: the word "Testseite" with its top left corner one inch from the
// top left of the printable area, a rule below it, the file and the date.

#include "cli/druckbefehl.h"
#include "print/tschriftblock.h"
#include "print/tseite.h"

namespace {

class TTestseite final : public TPrintout
{
public:
    explicit TTestseite(const std::string &Dateiname) : TPrintout("Testseite"), m_dateiname(Dateiname) {}

    void PrintPage(std::uint16_t, TDruckRechteck &, std::uint16_t) override
    {
        const TSeite seite(*DC());
        const TSchriftBlock block(seite, seite.Seitenschrift(40, 0));
        block.Text(seite.ZollX(), seite.ZollY(), "Testseite");
        const double y = seite.ZollY() + 2 * block.Zeilenhoehe();
        seite.Trennlinie(y);
        block.Text(seite.ZollX(), y + block.Zeilenhoehe(), m_dateiname);
        block.Text(seite.ZollX(), y + 2 * block.Zeilenhoehe(), Datum());
    }

private:
    std::string m_dateiname;
};

} // namespace

int DruckartTestseite(const TDruckAuftrag &Auftrag, std::unique_ptr<TPrintout> &Printout)
{
    Printout = std::make_unique<TTestseite>(Auftrag.Dateiname);
    return ExitOk;
}
