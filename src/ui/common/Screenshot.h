#pragma once

#include <QDate>
#include <QIcon>
#include <QImage>
#include <QString>

class QWidget;

namespace kk {

class MachineStore;
struct AppServices;

// A small camera for the picture buttons.
QIcon screenshotIcon();

// The line written into every saved picture: the program, its version and its web site.
QString screenshotCaption(const MachineStore& store);

// Where the caption goes: over the bottom of the picture, or on a strip added below it.
enum class CaptionPlace { Over, Below };

// Height of the caption line, in the widget's pixels.
inline constexpr int kCaptionHeight = 20;

// The widget's pixels at its screen's device pixel ratio (sharp on scaled screens) with the
// caption line in blue, bold Verdana 12 pt, 10 pixels from the left.
QImage captionedGrab(QWidget& widget, const QString& caption, CaptionPlace place);

enum class PictureFormat { Png, Jpeg };

// Asks for a file name proposing `proposed`, adds ".png" or ".jpg" when the name lacks it,
// writes the picture (PNG with compression level 6, JPEG at quality 95 in 24-bit colour),
// puts it on the clipboard and says so. False when cancelled or not written (reported).
bool savePicture(const AppServices& services, const QImage& picture, const QString& proposed,
                 PictureFormat format);

// The main window's tabs, in their order.
enum class MainTab {
    Profile,
    Meals,
    Statistics,
    Products,
    Burner,
    Training,
    Measurements,
    Photos,
    Readings,
    Forum,
    Information
};
// The training tab's pages, in their order.
enum class TrainingTab { Programs, Diary, Statistics };

// The file name proposed for a screenshot of the main window showing `tab`; empty where
// nothing is proposed (Products, Information).
QString screenshotName(MainTab tab, TrainingTab trainingTab, const QString& profile, const QDate& day,
                       const QString& program);

} // namespace kk
