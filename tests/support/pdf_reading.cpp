#include "pdf_reading.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pdf {

namespace {

    QByteArray run(const QString& tool, const QStringList& arguments)
    {
        QProcess process;
        process.start(tool, arguments);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            ADD_FAILURE() << tool.toStdString() << " failed on " << arguments.join(' ').toStdString() << ": "
                          << process.errorString().toStdString() << ' '
                          << process.readAllStandardError().toStdString();
            return {};
        }
        return process.readAllStandardOutput();
    }

} // namespace

QString info(const QString& file, const QString& field)
{
    const QString report = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {file}));
    const QString label = field + QLatin1Char(':');
    for (const QString& line : report.split(QLatin1Char('\n'))) {
        if (line.startsWith(label))
            return line.mid(label.size()).trimmed();
    }
    return {};
}

QString text(const QString& file)
{
    const QByteArray bytes =
        run(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    return QString::fromUtf8(bytes);
}

int imageCount(const QString& file)
{
    // Two heading lines, then one line a picture.
    const QList<QByteArray> lines =
        run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}).trimmed().split('\n');
    return std::max<int>(0, static_cast<int>(lines.size()) - 2);
}

std::vector<QImage> images(const QString& file)
{
    QTemporaryDir folder;
    // Uncompressed PPM files, by far the quickest form to write and read.
    run(QStringLiteral("pdfimages"), {file, folder.filePath(QStringLiteral("picture"))});
    std::vector<QImage> pictures;
    // pdfimages numbers its files in drawing order with three digits.
    for (const QString& name :
         QDir(folder.path()).entryList({QStringLiteral("picture-*")}, QDir::Files, QDir::Name))
        pictures.emplace_back(folder.filePath(name));
    return pictures;
}

QImage firstPage(const QString& file, int dotsPerInch)
{
    QTemporaryDir folder;
    const QString stem = folder.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-gray"), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), file, stem});
    return QImage(stem + QStringLiteral(".png"));
}

} // namespace pdf
