#pragma once

#include <QString>
#include <QUrl>

// The maker's web address: the caption and target of the web link, and the
// address the wordmark press shows. A reserved example domain until the
// project has a home page of its own.
inline QString makerWebAddress()
{
    return QStringLiteral("https://varnadel.example.com");
}

// The page the web view shows. It is bundled with the program, so nothing is
// fetched from the network when the window opens.
inline QUrl makerWebPage()
{
    return QUrl(QStringLiteral("qrc:/varnadel/varnadel38.php"));
}
