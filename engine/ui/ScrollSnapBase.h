// Paged horizontal scroller on a scroll view: lays the container's children out side by side as
// pages a step apart, lets the player drag them and snaps to a page (by a lerp) when a drag ends
// or the glide slows down; hard and fast swipes step one page; previous and next buttons and
// page bullets follow the current page.
//
// Setup: this component sits on the scroll view's object (it takes the same drags); the view's
// content is the page container, stretched over the view (anchors 0..1), and its children are the
// pages. Screens derive from it to change the button handling (ToggleNavigationButtons) or the
// layout; the base alone is a working scroller.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Engine::UI {

class ScrollSnapBase : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static constexpr float kSettleDistance = 0.2f;   // closer than this to the target ends a move (canvas units)
    static constexpr float kMovingVelocity = 0.01f;  // horizontal speed above which the view counts as gliding
    static constexpr int kDefaultPageStep = 3;       // a page step of 0 means this many widths

    // ---- settings ----
    int startingScreen = 0;                 // page shown first and on a restart
    float pageStep = 1.0f;                  // distance between page origins in scroller widths (0: 3)
    float transitionSpeed = 7.5f;           // lerp factor per second while moving to a page
    bool useTimeScale = true;               // moves on game time (false: real time)
    bool useHardSwipe = false;              // a swipe past fastSwipeThreshold always steps one page
    bool useFastSwipe = false;              // a short quick swipe steps one page
    bool useSwipeDeltaThreshold = false;    // a release whose last move is tiny snaps to the closest page
    float swipeDeltaThreshold = 5.0f;       // px of the pointer's last movement
    float fastSwipeThreshold = 100.0f;      // canvas units the container must have moved for a swipe
    float swipeVelocityThreshold = 200.0f;  // canvas units per second under which a glide snaps
    Ref<RectTransform> maskArea;            // set: only pages within maskBuffer of the current one stay active
    int maskBuffer = 1;                     // pages kept active on each side of the current one
    bool jumpOnEnable = false;              // enabling places the container at its page at once
    bool restartOnEnable = false;           // enabling goes back to startingScreen
    Ref<GameObject> prevButton;             // optional; a toolkit Button on it steps back
    Ref<GameObject> nextButton;             // optional; a toolkit Button on it steps on
    Ref<GameObject> pagination;             // optional; its children's Toggles are the bullets, in page order
    bool isInfinite = false;                // loops endlessly: the buttons are never changed

    // ---- events ----
    Event<> OnSelectionChangeStartEvent;     // a drag or a page change began
    Event<int> OnSelectionPageChangedEvent;  // the current page became this one
    Event<int> OnSelectionChangeEndEvent;    // the container came to rest on this page

    // ---- page stepping ----
    // Moves to a page (ignored outside 0..pages-1).
    void GoToScreen(int screenIndex);
    void NextScreen();
    void PreviousScreen();
    // Moves to the page nearest to the container's position.
    void ScrollToClosestElement();
    // The page nearest to a container position (clamped to the pages; 0 with none).
    int GetPageForPosition(Vector2 position) const;
    // The container position that shows a page.
    Vector2 GetPositionForPage(int page) const;
    bool IsRectSettledOnaPage(Vector2 position) const;

    int CurrentPage() const { return currentPage; }
    int PreviousPage() const { return previousPage; }
    int PageCount() const { return screens; }
    float PageDistance() const { return childSize; }  // canvas units between page origins
    bool IsMoving() const { return lerp; }
    bool IsSettled() const { return settled; }
    // The scroll view on this object and its content, the pages' parent; null when missing.
    ScrollRect* View() const;
    RectTransform* Container() const;

    // ---- pages ----
    void AddChild(GameObject& page, bool worldPositionStays = false);
    // The detached page, or empty when the index names none (then nothing changes).
    Ref<GameObject> RemoveChild(int index, bool worldPositionStays = false);
    // Every page, detached, in their former order.
    std::vector<Ref<GameObject>> RemoveAllChildren(bool worldPositionStays = false);

    // ---- layout (overridable) ----
    // Stops any move, distributes the pages, places the container on the current page.
    virtual void UpdateLayout();
    virtual void DistributePages();
    virtual void SetScrollContainerPosition();
    virtual bool IsRectMovingSlowerThanThreshold(float startingSpeed) const;
    // Enables the previous button unless on the first page and the next unless on the last.
    virtual void ToggleNavigationButtons(int targetScreen);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetCurrentPage(int page);
    void ChangeBulletsInfo(int targetScreen);
    void UpdateVisible();
    void ScreenChange() { OnSelectionChangeStartEvent.Invoke(); }
    void EndScreenChange();
    // Pages from the container's children, in order.
    void CollectPages();
    Vector2 ContainerPosition() const;
    void SetContainerPosition(Vector2 position);
    float ScrollerWidth() const;

    // ---- state ----
    mutable Ref<ScrollRect> scrollRect;  // the view on this object, found on first use
    Ref<RectTransform> ownRect;          // the scroller's own rectangle
    int screens = 0;                     // pages
    int currentPage = 0;
    int previousPage = 0;
    float childSize = 0.0f;                // canvas units between page origins
    float scrollStartPosition = 0.0f;      // container x showing the first page
    Vector2 lerpTarget;                    // container position moved to
    bool lerp = false;                     // moving to lerpTarget
    bool pointerDown = false;              // the player is dragging
    bool settled = true;                   // at rest on a page
    Vector2 startPosition;                 // container position when the drag began
    bool endDragHandled = true;            // a drag end was handled this frame
    std::vector<Ref<GameObject>> bullets;  // the pagination's children that carry a Toggle
};

}  // namespace Engine::UI
