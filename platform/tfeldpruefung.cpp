#include "tfeldpruefung.h"

#include "ansitext.h"
#include "meldung.h"

bool TZeitPruefung::IsValidInput(const QString &Text) const
{
    const auto ansi = QStringInAnsi(Text);
    return ansi && m_validator.IsValidInput(*ansi);
}

bool TZeitPruefung::IsValid(const QString &Text) const
{
    const auto ansi = QStringInAnsi(Text);
    return ansi && m_validator.IsValid(*ansi);
}

void TZeitPruefung::Error(QWidget *Dialog) const
{
    MessageBox(Dialog, AnsiInQString(m_validator.FehlerText()), AnsiInQString(ZeitFehlerTitel), MB_OK | MB_ICONHAND);
}

bool TZahlPruefung::IsValidInput(const QString &Text) const
{
    const auto ansi = QStringInAnsi(Text);
    return ansi && m_validator.IsValidInput(*ansi);
}

bool TZahlPruefung::IsValid(const QString &Text) const
{
    const auto ansi = QStringInAnsi(Text);
    return ansi && m_validator.IsValid(*ansi);
}

void TZahlPruefung::Error(QWidget *) const
{
    MessageBox(nullptr, AnsiInQString(m_validator.FehlerText()), AnsiInQString(ZahlFehlerTitel),
               MB_OK | MB_ICONEXCLAMATION);
}
