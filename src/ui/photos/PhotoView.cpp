/*
 * Reads photos scaled to fit a box and shows them in a label, doing the reading on a worker
 * thread. showPhoto records the path and calls request, which starts a readPhotoScaled run tagged
 * with an increasing serial. When a run finishes, its result is dropped if a newer request has
 * been made. Resizing restarts a 120 ms single-shot timer, so a drag triggers one read after it
 * stops. m_shownFor records the box the current picture was read for, so an unchanged size is not
 * read again.
 */
#include "ui/photos/PhotoView.h"

#include <QFutureWatcher>
#include <QImageIOHandler>
#include <QImageReader>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace kk {

QImage readPhotoScaled(const QString& path, const QSize& box)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // An empty box yields a null image without reading the file.
    if (box.isEmpty())
        return QImage();
    const QSize stored = reader.size();
    // The scaled size is that of the stored picture, before it is turned upright.
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    if (stored.isValid()) {
        const QSize upright = turned ? stored.transposed() : stored;
        // Only larger pictures are decoded at a reduced size: 4000×3000 in a 400×400 box is read
        // at 400×300, while smaller pictures keep their own size.
        if (upright.width() > box.width() || upright.height() > box.height()) {
            // expandedTo keeps a very thin picture from scaling to a zero width or height.
            const QSize fitted = upright.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
            reader.setScaledSize(turned ? fitted.transposed() : fitted);
        }
    }
    QImage image = reader.read();
    // This covers formats that ignore setScaledSize, and sizes the header did not report.
    if (!image.isNull() && (image.width() > box.width() || image.height() > box.height()))
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

PhotoView::PhotoView(const char* name, const QString& accessibleName, QWidget* parent) : QLabel(parent)
{
    setObjectName(QLatin1String(name));
    setAccessibleName(accessibleName);
    setAlignment(Qt::AlignCenter);
    // The picture follows the label's size, never the other way round.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setMinimumSize(40, 40);
    m_resize = new QTimer(this);
    m_resize->setSingleShot(true);
    m_resize->setInterval(120);
    connect(m_resize, &QTimer::timeout, this, &PhotoView::request);
}

void PhotoView::showPhoto(const QString& path)
{
    // The same path is not read again while it is shown or a read is still running.
    if (path == m_path && (!pixmap().isNull() || isLoading()))
        return;
    m_path = path;
    m_shownFor = QSize();
    if (path.isEmpty()) {
        ++m_serial; // a picture still being read is not shown
        clear();
        return;
    }
    request();
}

void PhotoView::request()
{
    if (m_path.isEmpty())
        return;
    const QSize box = contentsRect().size();
    // A picture already read for this box is kept.
    if (box == m_shownFor && !pixmap().isNull())
        return;
    const quint64 serial = ++m_serial;
    ++m_pending;
    auto* watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, serial, box] {
        --m_pending;
        watcher->deleteLater();
        if (serial != m_serial)
            return; // a newer picture or size was asked for
        const QImage image = watcher->result();
        m_shownFor = box;
        if (image.isNull())
            clear();
        else
            setPixmap(QPixmap::fromImage(image));
    });
    watcher->setFuture(QtConcurrent::run(readPhotoScaled, m_path, box));
}

void PhotoView::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // Each resize restarts the timer, so only the last size in a burst is read.
    if (!m_path.isEmpty())
        m_resize->start();
}

void PhotoView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

} // namespace kk
