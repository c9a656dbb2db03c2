#pragma once
// A check attached to one entry field: the model's validators behind one
// interface, with their messages as the dialogs show them.

#include <QString>
#include <cstdint>
#include <string_view>

#include "tzahlvalidator.h"
#include "tzeitvalidator.h"

class QWidget;

class TFeldPruefung
{
public:
    virtual ~TFeldPruefung() = default;
    // The character check; texts Windows-1252 cannot hold fail.
    virtual bool IsValidInput(const QString &Text) const = 0;
    // The whole-text check.
    virtual bool IsValid(const QString &Text) const = 0;
    // Shows the check's message; Dialog is the dialog that holds the field.
    virtual void Error(QWidget *Dialog) const = 0;
};

// "min:sec" between two bounds; message over the dialog, MB_OK | MB_ICONHAND.
class TZeitPruefung final : public TFeldPruefung
{
public:
    TZeitPruefung(std::string_view Min, std::string_view Max) : m_validator(Min, Max) {}
    bool IsValidInput(const QString &Text) const override;
    bool IsValid(const QString &Text) const override;
    void Error(QWidget *Dialog) const override;

private:
    TZeitValidator m_validator;
};

// Whole number between two bounds; message without owner, MB_OK | MB_ICONEXCLAMATION.
class TZahlPruefung final : public TFeldPruefung
{
public:
    TZahlPruefung(std::int32_t Min, std::int32_t Max) : m_validator(Min, Max) {}
    bool IsValidInput(const QString &Text) const override;
    bool IsValid(const QString &Text) const override;
    void Error(QWidget *Dialog) const override;

private:
    TZahlValidator m_validator;
};
