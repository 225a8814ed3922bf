#include "panel/detail_refresh.h"

#include "model/window_screen.h"
#include "ui/main_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include <string_view>

namespace {

QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void showDetailPanel(MainWindow& window, const DetailLines& detail)
{
    const DetailPanel& panel = detail.panel;
    window.leapMark->setText(qText(panel.leapMark));
    window.label1->setText(qText(panel.momentLine));
    window.label2->setText(qText(panel.lunarLine));
    window.label2->setToolTip(qText(panel.eraLine));
    window.label3->setText(qText(panel.pillarHeader));
    window.label4->setText(qText(panel.signLine));
    // The line may hold only the first names; the pointer reads them all.
    QStringList names;
    for (const std::string& name : detail.rememberedNames)
        names << qText(name);
    window.label4->setToolTip(names.join(u'、'));
    window.resultBox->setText(qText(panel.pillarLine));
    window.zodiacLabel->setText(qText(panel.zodiac));
}
