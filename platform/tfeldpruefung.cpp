/*
 * Converts a field's text to Windows-1252 for the model's validators and shows their error texts,
 * converted back, in a message box.
 */
#include "platform/tfeldpruefung.h"

#include "platform/ansitext.h"
#include "platform/meldung.h"

template<class V>
bool TValidatorPruefung<V>::Pruefe(const QString &Text, bool (V::*Probe)(std::string_view) const) const
{
    // A text Windows-1252 cannot hold fails every check.
    const auto ansi = QStringInAnsi(Text);
    return ansi && (m_validator.*Probe)(*ansi);
}

// Pruefe is defined here and not in the header, so each validator type in use needs its
// instantiation here.
template class TValidatorPruefung<TZeitValidator>;
template class TValidatorPruefung<TZahlValidator>;

void TZeitPruefung::Error(QWidget *Dialog) const
{
    MessageBox(Dialog, AnsiInQString(Validator().FehlerText()), AnsiInQString(ZeitFehlerTitel), MB_OK | MB_ICONHAND);
}

void TZahlPruefung::Error(QWidget *) const
{
    MessageBox(
        nullptr, AnsiInQString(Validator().FehlerText()), AnsiInQString(ZahlFehlerTitel), MB_OK | MB_ICONEXCLAMATION);
}
