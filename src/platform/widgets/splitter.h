#pragma once

#include <QSplitter>

namespace zepir {

class Form;
class Panel;

/// Two panels with a bar between them that the user can drag: `body().fill(new Splitter(*this, Qt::Horizontal))`.
class Splitter : public QSplitter {
public:
    /// `Qt::Horizontal` sets the panels side by side. The bar stays between `rangemin` and `rangemax`: fractions of the
    /// whole below 1, pixels above.
    Splitter(Form& form, Qt::Orientation orientation, double rangemin = 0.2, double rangemax = 0.8);

    zepir::Panel& first() const;
    zepir::Panel& second() const;

private:
    void split(int position);

    double rangemin_;
    double rangemax_;
};

} // namespace zepir
