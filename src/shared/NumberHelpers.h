#pragma once

#include "platform/Currency.h"

#include <QString>

// Small number, flag and colour helpers shared by every subsystem.

Currency StrToCurrZero(const QString& text);  // 0 when the text is no number
QString FormatKingaku(qint64 amount);         // "#,##0"
int BoolToInt(bool value);
bool IsNotEmpty(const QString& text);

// Sets bit n − 1 for n from 1 to 24; other n leave the set unchanged.
void SetFlagBit(qint32& set, int n);
// Bit (n − 1) modulo 32 of the set, as 0 or 1.
int GetFlagBit(qint32 set, int n);

quint16 MakeWordCode(int a, int b, int c);  // a × c + b

// The grey of the same brightness of a BGR colour value; white and black unchanged.
qint32 ToGrayColor(qint32 color);

// True for the data-kind names of medical data: "医療法人" and "個人(クリニック)".
bool IsMedicalDataKind(const QString& dataKindName);
