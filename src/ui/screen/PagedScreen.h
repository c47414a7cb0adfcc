#pragma once

#include "ui/frame/Loading.h"
#include "ui/frame/ViewState.h"

namespace brix {

class Label;
class PageView;
class Pager;

/// A screen that shows a list as pages of cards, with a title and a button back to the main menu.
class PagedScreen : public ViewState {
protected:
    PagedScreen(Services& services, const Text& title, int columns, int rows, QSizeF pitch);

    /// Adds the card of that entry, about its origin.
    virtual Clip& addCard(Clip& page, int index) = 0;
    virtual void close();
    /// The column and the row of a page's card. Unless overridden they fill the page row by row.
    virtual QPoint cellOf(int place) const { return {place % m_columns, place / m_columns}; }
    virtual void playPageSound();

    /// Marks the page with five dots in place of its number. The sixth page lights the first again.
    void addPageDots();
    /// Shows a list of that length from `page` on, and ends the wait.
    void showList(int count, const Text& emptyNote, int page = 0);
    int page() const;
    void sayFetchFailed();

    BusyIndicator m_loading{services()};

private:
    void onMouseUp(const PointerEvent& event) override;
    void showPlace();
    void buildPage(Clip& page, int number);

    int m_columns;
    int m_perPage;
    QSizeF m_pitch;
    int m_count = 0;
    PageView& m_pages;
    Pager& m_pager;
    Label& m_note;
    /// The lit face of each dot.
    std::vector<Clip*> m_dots;
};

} // namespace brix
