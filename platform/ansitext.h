#pragma once
// The model's Windows-1252 texts at the edge of the Qt user interface.

#include <QString>
#include <optional>
#include <string>

QString AnsiInQString(const std::string &Ansi);
// Null when the text holds a character Windows-1252 cannot hold; Zeichen then
// receives that character.
std::optional<std::string> QStringInAnsi(const QString &Text, QString *Zeichen = nullptr);
// True when Windows-1252 holds every character of Text.
bool IstAnsiText(const QString &Text);
// The refusal of such a character, for a message box.
QString AnsiFehlerText(const QString &Zeichen);
