#include "ui/song_font.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <QStringList>
#include <QtEndian>
#include <QtGlobal>

#include <algorithm>

namespace {

QString chooseSongFamily()
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& preferred :
         {QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC")}) {
        if (installed.contains(preferred, Qt::CaseInsensitive))
            return preferred;
    }
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    if (!chinese.isEmpty())
        return chinese.first();
    qWarning("varnadel: no font for Chinese text is installed, so the calendar's texts cannot be read; "
             "install one (on Debian: fonts-arphic-uming)");
    return QGuiApplication::font().family();
}

// The pixel sizes at which the Song face has bitmaps, read once: the font
// tables do not change while the program runs.
const QList<int>& songFaceStrikes()
{
    static const QList<int> strikes = [] {
        QFont sample(songFamily());
        sample.setPixelSize(12);
        return bitmapStrikeSizes(QRawFont::fromFont(sample).fontTable("EBLC"));
    }();
    return strikes;
}

qreal applicationPixelRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

} // namespace

QList<int> bitmapStrikeSizes(const QByteArray& eblcTable)
{
    // The table's header is a version (2.0) and a count; each strike's record
    // is 48 bytes, its vertical size in pixels at byte 45.
    constexpr qsizetype headerSize = 8;
    constexpr qsizetype recordSize = 48;
    constexpr qsizetype ppemYOffset = 45;
    if (eblcTable.size() < headerSize)
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(eblcTable.constData());
    if (qFromBigEndian<quint32>(bytes) != 0x00020000)
        return {};
    const quint32 count = qFromBigEndian<quint32>(bytes + 4);
    if (count > quint32((eblcTable.size() - headerSize) / recordSize))
        return {};
    QList<int> sizes;
    for (quint32 i = 0; i < count; ++i)
        sizes << bytes[headerSize + qsizetype(i) * recordSize + ppemYOffset];
    return sizes;
}

QString songFamily()
{
    // The installed faces do not change while the program runs; asking the
    // font database for every painted text would be wasted work.
    static const QString family = chooseSongFamily();
    return family;
}

QFont songFont(int pixelSize, bool bold)
{
    return songFont(pixelSize, bold, applicationPixelRatio());
}

bool songFaceHasBold()
{
    static const bool hasBold = [] {
        const QString family = songFamily();
        const QStringList styles = QFontDatabase::styles(family);
        return std::any_of(styles.begin(), styles.end(), [&](const QString& style) {
            return QFontDatabase::weight(family, style) >= QFont::Bold;
        });
    }();
    return hasBold;
}

QFont songFace()
{
    QFont font(songFamily());
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont songFont(int pixelSize, bool bold, qreal devicePixelRatio)
{
    QFont font = songFace();
    font.setPixelSize(std::max(pixelSize, 1));
    font.setBold(bold);
    // Qt draws a face's bitmaps only when it does not smooth its text, and
    // only unscaled: on a scaled surface it would draw jagged outlines.
    if (devicePixelRatio == 1.0 && songFaceStrikes().contains(font.pixelSize()))
        font.setStyleStrategy(QFont::NoAntialias);
    return font;
}
