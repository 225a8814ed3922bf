#pragma once

class QCoreApplication;

// Makes Qt's own texts (the print and preview dialogs, the edit boxes'
// context menu, the buttons of message boxes) Simplified Chinese, like every
// other text of the program, whatever language the system asks for. False
// when Qt's Chinese catalogue is not installed (Debian: qt6-translations-l10n);
// Qt then speaks English.
bool installChineseQtTexts(QCoreApplication& application);
