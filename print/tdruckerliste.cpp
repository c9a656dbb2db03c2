#include "print/tdruckerliste.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <utility>

#include "platform/ansitext.h"
#include "print/drucktexte.h"

namespace {

class TCupsDruckerListe final : public TDruckerListe
{
public:
    std::vector<TDruckerEintrag> Drucker() const override
    {
        std::vector<TDruckerEintrag> liste;
        for (const QPrinterInfo &info : QPrinterInfo::availablePrinters()) {
            const QPrinter drucker(info, QPrinter::HighResolution);
            liste.push_back({info.printerName(), AnsiInQString(CupsPort), drucker.supportsMultipleCopies(),
                info.isDefault(), false});
        }
        liste.push_back(PdfDateiDrucker());
        return liste;
    }
};

TDruckerListe *Ersatz = nullptr;

} // namespace

TDruckerEintrag PdfDateiDrucker()
{
    return {AnsiInQString(PdfDruckerName), AnsiInQString(DateiPort), false, false, true};
}

TDruckerListe &DruckerListe()
{
    static TCupsDruckerListe cups;
    return Ersatz ? *Ersatz : cups;
}

TDruckerListe *SetzeDruckerListe(TDruckerListe *Liste)
{
    return std::exchange(Ersatz, Liste);
}

QString DruckerAnzeige(const TDruckerEintrag &Drucker)
{
    return Drucker.Name + AnsiInQString(DruckAnText) + Drucker.Port;
}

std::unique_ptr<QPrinter> NeueDruckerEinstellungen(const TDruckerEintrag &Drucker)
{
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (Drucker.PdfDatei) {
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Point);
    } else {
        p->setPrinterName(Drucker.Name);
    }
    return p;
}
