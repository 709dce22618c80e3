#pragma once

#include <QImage>
#include <QLabel>
#include <QSize>
#include <QString>

class QTimer;

namespace kk {

// Reads the picture at `path` upright (its EXIF orientation applied) and no larger than
// `box`, keeping its proportions; a large JPEG is decoded at the reduced size. A null
// image when it cannot be read. Safe to call off the GUI thread.
QImage readPhotoScaled(const QString& path, const QSize& box);

// A picture fitted to the label's size. The file is read and scaled off the GUI thread;
// a result for a picture or size asked for earlier is dropped. A new size reads it again.
class PhotoView : public QLabel {
    Q_OBJECT
public:
    PhotoView(const char* name, const QString& accessibleName, QWidget* parent);

    // Shows the picture of `path`; an empty path clears the view.
    void showPhoto(const QString& path);
    const QString& path() const { return m_path; }
    // A picture is being read.
    bool isLoading() const { return m_pending > 0; }

Q_SIGNALS:
    void doubleClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void request();

    QString m_path;
    QSize m_shownFor; // the size the shown picture was read for
    quint64 m_serial = 0;
    int m_pending = 0;
    QTimer* m_resize = nullptr;
};

} // namespace kk
