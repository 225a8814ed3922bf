#pragma once

#include "model/program_texts.h"

#include <QString>
#include <QUrl>

// The maker's web address for the web link, as the toolkit takes it.
inline QString makerWebAddress()
{
    return QString::fromUtf8(makerAddress.data(), static_cast<qsizetype>(makerAddress.size()));
}

// The page the web view shows. It is bundled with the program, so nothing is
// fetched from the network when the window opens.
inline QUrl makerWebPage()
{
    return QUrl(QStringLiteral("qrc:/varnadel/varnadel38.php"));
}
