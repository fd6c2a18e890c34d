#include "app/lazy_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <memory>
#include <optional>

namespace {

// What every copy of one lazy icon shares: the maker, then what it made.
struct LazySource {
    std::function<QIcon()> make;
    std::optional<QIcon> made;

    const QIcon& icon() {
        if (!made) {
            made = make();
            make = nullptr;   // whatever it captured is no longer needed
        }
        return *made;
    }
};

// Each request goes to the made icon's own engine unchanged: sizes are in
// device pixels here, so the made icon is asked at a ratio of 1, where it
// hands the request to its engine as it stands.
class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(std::shared_ptr<LazySource> source) : m_source(std::move(source)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // The rect is already fitted to actualSize(): fitting it again
        // leaves it as it is.
        m_source->icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return m_source->icon().pixmap(size, 1.0, mode, state);
    }

    // The made icon's size for a request is the size of the picture it
    // returns for it (QIcon::actualSize would rescale by the screen's ratio,
    // which the caller of this engine has already done).
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return m_source->icon().availableSizes(mode, state);
    }

    QString iconName() override { return m_source->icon().name(); }

    // Asked while a window is laid out (a tool button without a picture
    // would show its text instead): answered without making the pictures.
    bool isNull() override { return m_source->made ? m_source->made->isNull() : false; }

    QIconEngine* clone() const override { return new LazyIconEngine(m_source); }

private:
    std::shared_ptr<LazySource> m_source;
};

}  // namespace

QIcon lazyIcon(std::function<QIcon()> make) {
    auto source = std::make_shared<LazySource>();
    source->make = std::move(make);
    return QIcon(new LazyIconEngine(std::move(source)));
}
