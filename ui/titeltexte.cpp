#include "titeltexte.h"

#include "ansitext.h"
#include "meldung.h"
#include "tcd.h"
#include "tdialog.h"

bool HatTitelCD(QWidget *Fenster, const TCD *CD, const QString &Titel)
{
    if (CD)
        return true;
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(Fenster, QStringLiteral("Es muß erst eine CD mit dem Befehl \"CD / Auswählen\" gewählt werden!"), Titel,
               MB_OK | MB_ICONEXCLAMATION);
    return false;
}

QString TitelZeile(const TLied &Lied)
{
    return AnsiInQString(Lied.GetLiedTitel() + " // " + Lied.GetLiedInterpret());
}

QString CDTitelInfo(const TCD &CD)
{
    return QStringLiteral("Titel: ") + AnsiInQString(CD.GetCDTitel());
}

QString CDInterpretInfo(const TCD &CD)
{
    return QStringLiteral("Interpret: ") + AnsiInQString(CD.GetCDInterpret());
}

QString KommentarInFeld(const std::string &Ansi)
{
    return AnsiInQString(Ansi).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string KommentarAusFeld(const QString &Text, std::size_t Laenge)
{
    QString t = Text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    std::string ansi = QStringInAnsi(t).value_or(std::string());
    ansi.resize(std::min(ansi.size(), Laenge));
    return ansi;
}

std::string AnsiVon(const QWidget *Feld)
{
    return QStringInAnsi(FeldText(Feld)).value_or(std::string());
}
