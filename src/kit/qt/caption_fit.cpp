#include "kit/qt/caption_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace kit::qt {
namespace {

// The widest word of a caption that wraps.
int widest_word(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    int widest = 0;
    for (const QString& word : label.text().split(' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word) + 1);
    return widest;
}

bool wraps(const QLabel& label) {
    return label.height() >= 2 * QFontMetrics(label.font()).lineSpacing();
}

// The width a caption needs; 0 when the widget keeps its field as it is.
int needed_width(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A label with room for two lines wraps its caption: its longest word must fit.
        if (wraps(*label)) return widest_word(*label);
        label->setWordWrap(false);
        return QFontMetrics(label->font()).horizontalAdvance(label->text()) + 1;
    }
    if (auto* box = qobject_cast<QCheckBox*>(widget)) return box->sizeHint().width();
    return 0;
}

}  // namespace

void fit_caption(QWidget* widget, int dialog_width) {
    const int needed = needed_width(widget);
    if (needed <= widget->width()) return;
    QRect r = widget->geometry();
    const int extra = needed - r.width();
    const auto* label = qobject_cast<QLabel*>(widget);
    if (label != nullptr && (label->alignment() & Qt::AlignHCenter))
        r.moveLeft(std::max(0, r.left() - extra / 2));
    else if (label != nullptr && wraps(*label))
        r.moveLeft(std::max(0, r.left() - extra));  // its neighbour stands close on the right
    r.setWidth(std::min(needed, std::max(r.width(), dialog_width - r.left())));
    widget->setGeometry(r);
}

}  // namespace kit::qt
