#include "install/tkonsolenmeldungen.h"

#include <cstdio>

#include "install/installtexte.h"

int TKonsolenMeldungen::MessageBox(QWidget *, const QString &Text, const QString &Titel, unsigned Stil)
{
    const bool frage = (Stil & MB_TYPEMASK) == MB_YESNO;
    const bool ja = Titel == InstallText::GruppeTitel ? m_mitGruppe
        : Titel == InstallText::PfadTitel             ? m_mitPfad
                                                      : true;
    QString zeile = Titel + QStringLiteral(": ") + Text;
    if (frage)
        zeile += ja ? QStringLiteral(" Ja") : QStringLiteral(" Nein");
    const bool ergebnis = (Titel == InstallText::Installation || Titel == InstallText::EntfernenTitel)
        && (Stil & MB_ICONMASK) == MB_ICONINFORMATION;
    std::FILE *aus = ergebnis ? stdout : stderr;
    std::fprintf(aus, "%s\n", zeile.toUtf8().constData());
    std::fflush(aus);
    if (frage)
        return ja ? IDYES : IDNO;
    return IDOK;
}
