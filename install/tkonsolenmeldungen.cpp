#include "install/tkonsolenmeldungen.h"

#include <cstdio>

#include "install/installtexte.h"

int TKonsolenMeldungen::MessageBox(QWidget *, const QString &Text, const QString &Titel, unsigned Stil)
{
    const bool frage = (Stil & MB_TYPEMASK) == MB_YESNO;
    QString zeile = Titel + QStringLiteral(": ") + Text;
    if (frage)
        zeile += m_mitGruppe ? QStringLiteral(" Ja") : QStringLiteral(" Nein");
    std::FILE *aus = Text == InstallText::Erfolg ? stdout : stderr;
    std::fprintf(aus, "%s\n", zeile.toUtf8().constData());
    std::fflush(aus);
    if (frage)
        return m_mitGruppe ? IDYES : IDNO;
    return IDOK;
}
