/*
 * Storage for the shared records and mode bytes, all starting zeroed or at their member defaults.
 */
#include "shared/AccRecord.h"

TSystemDef SystemDef;
TACCINF AccInf;

quint8 LogonMode = 0;
quint8 InstallKind = 0;
quint8 OemKind = 0;
quint8 FbAccessFatal = 0;
