/*
 * Makes screenshots of the main window: a camera icon, the caption text, a grab with the caption
 * painted in, saving with a clipboard copy, and proposed file names per tab. captionedGrab
 * produces the image that savePicture writes. screenshotCaption and screenshotName supply its
 * texts. savePicture asks, reports and copies through the services' prompts and clipboard.
 */
#include "ui/common/Screenshot.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/platform/clipboard.h"
#include "core/platform/machinestore.h"
#include "core/platform/prompts.h"
#include "core/text.h"
#include "session/appservices.h"
#include "ui/common/PaintedIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace kk {

namespace {

// Qt maps PNG "quality" q to zlib level (100 - q) * 9 / 91: 34 gives level 6.
constexpr int kPngQualityForLevel6 = 34;
// Quality passed for JPEG files.
constexpr int kJpegQuality = 95;

} // namespace

QIcon screenshotIcon()
{
    // Drawn at the size and pixel ratio shown, so it stays sharp at any scaling; a blue body
    // that reads on the light and the dark skin alike.
    return paintedIcon(QSizeF(20, 20), [](QPainter& p) {
        // In 20×20 design units: the body, the bump on top and a light lens in the middle.
        p.setPen(QPen(QColor(40, 70, 120), 1.5));
        p.setBrush(QColor(90, 140, 210));
        p.drawRoundedRect(QRectF(2, 6, 16, 11), 2, 2);
        p.drawRect(QRectF(7, 3.5, 6, 3));
        p.setBrush(QColor(220, 230, 245));
        p.drawEllipse(QPointF(10, 11.5), 3.5, 3.5);
    });
}

QString screenshotCaption(const MachineStore& store)
{
    return QStringLiteral("Калькулятор калорий Маво 4.60 ") + siteAddress(store);
}

QImage captionedGrab(QWidget& widget, const QString& caption, CaptionPlace place)
{
    // The grab is in physical pixels at the screen's device pixel ratio.
    const QPixmap shot = widget.grab();
    const qreal ratio = shot.devicePixelRatio();
    // For example, 400×300 pixels at ratio 2 give 200×150 logical pixels.
    const QSize logical = (QSizeF(shot.size()) / ratio).toSize();
    const int extra = place == CaptionPlace::Below ? kCaptionHeight : 0;
    // The caption strip is added in physical pixels: Below at ratio 2 adds 40 rows.
    QImage picture(shot.width(), shot.height() + qRound(extra * ratio), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    // White fill, so the added strip starts white.
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.drawPixmap(0, 0, shot);
    QFont font(QStringLiteral("Verdana"), 12);
    font.setBold(true);
    p.setFont(font);
    // In logical coordinates: with Over it is the grab's bottom 20 pixels, with Below it is the
    // added strip.
    const QRect line(10, logical.height() + extra - kCaptionHeight, logical.width() - 10, kCaptionHeight);
    // The text sits on white, readable over any skin.
    const QRect text = p.fontMetrics().boundingRect(line, Qt::AlignLeft | Qt::AlignVCenter, caption);
    // Only the text's own box, widened by 2 and clipped to the picture, is whitened; the rest of
    // the grab shows.
    p.fillRect(text.adjusted(-2, 0, 2, 0) & QRect(QPoint(0, 0), logical + QSize(0, extra)), Qt::white);
    p.setPen(QColor(0, 0, 255));
    p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, caption);
    p.end();
    return picture;
}

bool savePicture(const AppServices& services, const QImage& picture, const QString& proposed,
                 PictureFormat format)
{
    const bool png = format == PictureFormat::Png;
    const QString ext = png ? QStringLiteral(".png") : QStringLiteral(".jpg");
    QString path = services.prompts.saveFile(QStringLiteral("Сохранить скриншот"), proposed,
                                             png ? QStringLiteral("Png (*.png);;All Files (*.*)")
                                                 : QStringLiteral("Jpeg (*.jpg);;All Files (*.*)"));
    if (path.isEmpty())
        return false;
    // The extension is appended, not swapped: "a.jpg" saved as PNG becomes "a.jpg.png".
    if (!path.endsWith(ext, Qt::CaseInsensitive))
        path += ext;
    // Every grabbed pixel, as the file holds it: a scaled screen's picture stays sharp.
    QImage image = png ? picture : picture.convertToFormat(QImage::Format_RGB888);
    // Ratio 1, so the file holds the image at its full pixel size.
    image.setDevicePixelRatio(1);
    QString error;
    if (!writeImageFile(path, image, png ? "PNG" : "JPG", png ? kPngQualityForLevel6 : kJpegQuality,
                        &error)) {
        reportWriteFailure(services.prompts, path, error);
        return false;
    }
    // Copied only after the file was written.
    services.clipboard.setImage(image);
    services.prompts.message(
        QStringLiteral("Скриншот сохранен и скопирован в буфер обмена. (Ctrl+V для вставки)"));
    return true;
}

// For example, Burner gives "burn " + formatted date + ".png".
QString screenshotName(MainTab tab, TrainingTab trainingTab, const QString& profile, const QDate& day,
                       const QString& program)
{
    const QString date = formatDate(day);
    const QString png = QStringLiteral(".png");
    switch (tab) {
    case MainTab::Profile:
        return profile + png;
    case MainTab::Meals:
        return date + png;
    case MainTab::Statistics:
        return QStringLiteral("stats.png");
    case MainTab::Burner:
        return QStringLiteral("burn ") + date + png;
    case MainTab::Training:
        switch (trainingTab) {
        case TrainingTab::Programs:
            return QStringLiteral("training ") + program + png;
        case TrainingTab::Diary:
            return QStringLiteral("training ") + date + png;
        case TrainingTab::Statistics:
            return QStringLiteral("training stats.png");
        }
        // A training page outside the three listed falls through to the empty name.
        break;
    case MainTab::Measurements:
        return QStringLiteral("zameri ") + date + png;
    case MainTab::Photos:
        return QStringLiteral("photo ") + date + png;
    case MainTab::Readings:
        return QStringLiteral("pokaz ") + date + png;
    case MainTab::Forum:
        return QStringLiteral("forum ") + date + png;
    case MainTab::Products:
    case MainTab::Information:
        break;
    }
    return {};
}

} // namespace kk
