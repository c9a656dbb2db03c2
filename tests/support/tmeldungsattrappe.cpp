/*
 * Notes every box before looking for an answer, so unscripted boxes are recorded too; Ungeskriptet
 * rises only for unanswered boxes whose type is not MB_OK.
 */
#include "tests/support/tmeldungsattrappe.h"

int TMeldungsAttrappe::MessageBox(QWidget *Besitzer, const QString &Text, const QString &Titel, unsigned Stil)
{
    Aufrufe.push_back({Text, Titel, Stil, Besitzer, Besitzer != nullptr});
    if (!m_antworten.empty()) {
        const int antwort = m_antworten.front();
        m_antworten.pop_front();
        return antwort;
    }
    if ((Stil & MB_TYPEMASK) == MB_OK)
        return IDOK;
    ++Ungeskriptet;
    return IDCANCEL;
}
