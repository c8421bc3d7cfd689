/*
 * Turns a scroll view into a row of evenly spaced pages and brings it to rest on one of them.
 * DistributePages places the container's children, SetScrollContainerPosition records the
 * container's start position as the origin, and pages and positions are converted into each other
 * from that origin and childSize. Buttons, bullets and drags choose a page and set lerp and
 * lerpTarget; Update moves the container there and signals the end. A layout change needs a fixed
 * order: scroll to the start, count and place the pages, then record the origin and return to the
 * current page.
 */
#include "engine/ui/ScrollSnapBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"

namespace Engine::UI {

namespace {
constexpr Vector2 kPageAnchor{0.0f, 0.5f};  // pivot and anchors of every page
}

void ScrollSnapBase::Awake() { ownRect.Reset(&RectTransform::Of(gameObject())); }

ScrollRect* ScrollSnapBase::View() const {
    // Looked up late: a template may add the view after this component.
    if (!scrollRect) scrollRect.Reset(GetComponent<ScrollRect>());
    return scrollRect.Get();
}

// Null while there is no view or the view has no content, so callers have to check.
RectTransform* ScrollSnapBase::Container() const {
    ScrollRect* view = View();
    return view ? view->content.Get() : nullptr;
}

void ScrollSnapBase::Start() {
    if (ScrollRect* view = View()) {
        view->horizontal = true;
        view->vertical = false;
    }
    if (GameObject* prev = prevButton.Get()) {
        if (auto* button = prev->GetComponent<Button>()) button->onClick.Subscribe(*this, [this] { PreviousScreen(); });
    }
    if (GameObject* next = nextButton.Get()) {
        if (auto* button = next->GetComponent<Button>()) button->onClick.Subscribe(*this, [this] { NextScreen(); });
    }
    bullets.clear();
    if (GameObject* dots = pagination.Get()) {
        for (const auto& child : dots->Children()) {
            auto* toggle = child->GetComponent<Toggle>();
            if (!toggle) continue;
            // The page number counts only children with a Toggle, so other objects between the
            // bullets do not shift it.
            const int page = static_cast<int>(bullets.size());
            bullets.emplace_back(*child);
            // A bullet the player turns on goes to its page.
            toggle->onValueChanged.Subscribe(*this, [this, page](bool on) {
                if (on) GoToScreen(page);
            });
        }
    }
    // Assigned directly, so the starting page raises no page-changed event.
    currentPage = startingScreen;
    UpdateLayout();
}

void ScrollSnapBase::OnEnable() {
    lerp = true;
    CollectPages();
    DistributePages();
    UpdateVisible();
    if (jumpOnEnable || !restartOnEnable) SetScrollContainerPosition();
    if (restartOnEnable) GoToScreen(startingScreen);
    // The container is put on its target at once while lerp stays set, so the next Update finds no
    // distance left and raises the end event.
    lerpTarget = GetPositionForPage(currentPage);
    SetContainerPosition(lerpTarget);
}

void ScrollSnapBase::OnDestroy() {
    OnSelectionChangeStartEvent.Clear();
    OnSelectionPageChangedEvent.Clear();
    OnSelectionChangeEndEvent.Clear();
}

// ---- layout ----

float ScrollSnapBase::ScrollerWidth() const {
    const RectTransform* rect = ownRect.Get();
    return rect ? rect->GetRect().width : 0.0f;
}

Vector2 ScrollSnapBase::ContainerPosition() const {
    const RectTransform* c = Container();
    return c ? c->AnchoredPosition() : Vector2{};
}

void ScrollSnapBase::SetContainerPosition(Vector2 position) {
    if (RectTransform* c = Container()) c->SetAnchoredPosition(position);
}

void ScrollSnapBase::CollectPages() {
    const RectTransform* c = Container();
    screens = c ? static_cast<int>(c->transform().ChildCount()) : 0;
}

void ScrollSnapBase::UpdateLayout() {
    // Cancels a running move, which would otherwise pull the container away from the position set
    // below.
    lerp = false;
    DistributePages();
    UpdateVisible();
    SetScrollContainerPosition();
    ChangeBulletsInfo(currentPage);
    ToggleNavigationButtons(currentPage);
}

void ScrollSnapBase::DistributePages() {
    RectTransform* c = Container();
    if (!c) return;
    screens = static_cast<int>(c->transform().ChildCount());
    if (ScrollRect* view = View()) view->SetHorizontalNormalizedPosition(0.0f);
    const Rect own = ownRect ? ownRect->GetRect() : Rect{};
    const float step = pageStep == 0.0f ? static_cast<float>(kDefaultPageStep) : pageStep;
    // The step uses the truncated width: with a step of 1 and a width of 800.6, pages stand at 0,
    // 800 and 1600, although each is 800.6 wide.
    childSize = step * std::trunc(own.width);
    float lastX = 0.0f;
    for (int i = 0; i < screens; ++i) {
        RectTransform& page = RectTransform::Of(c->transform().GetChild(static_cast<std::size_t>(i)).gameObject());
        // With anchors and pivot on the left edge, a page's x is its distance from the container's
        // left side.
        page.SetAnchors(kPageAnchor, kPageAnchor);
        page.SetPivot(kPageAnchor);
        page.SetSizeDelta({own.width, own.height});
        lastX = static_cast<float>(i) * childSize;
        page.SetAnchoredPosition({lastX, 0.0f});
    }
    // The right offset follows the last page's x, 1600 for three pages 800 apart, and is 0 when
    // there are no pages.
    c->SetOffsetMax({lastX, c->OffsetMax().y});
}

void ScrollSnapBase::SetScrollContainerPosition() {
    // This is a valid origin only while the container stands at the start, which is why callers
    // run DistributePages first. Recorded after the move below, it would shift each page position
    // by the distance to the current page.
    scrollStartPosition = ContainerPosition().x;
    if (ScrollRect* view = View()) {
        // A single page (or none) stays at the start instead of dividing by zero.
        const float position = screens > 1 ? static_cast<float>(currentPage) / static_cast<float>(screens - 1) : 0.0f;
        view->SetHorizontalNormalizedPosition(position);
    }
    ChangeBulletsInfo(currentPage);
    ToggleNavigationButtons(currentPage);
}

void ScrollSnapBase::UpdateVisible() {
    const RectTransform* c = Container();
    if (!maskArea || !c) return;
    for (int i = 0; i < screens; ++i) {
        // With currentPage 3 and maskBuffer 1, pages 2 to 4 are active. The loop relies on screens
        // matching the child count, so the pages have to be counted first.
        const bool near = std::abs(i - currentPage) <= maskBuffer;
        c->transform().GetChild(static_cast<std::size_t>(i)).gameObject().SetActive(near);
    }
}

void ScrollSnapBase::ChangeBulletsInfo(int targetScreen) {
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        if (GameObject* bullet = bullets[i].Get()) {
            // Set without notifying, because a notification would reach the handler from Start and
            // call GoToScreen.
            if (auto* toggle = bullet->GetComponent<Toggle>())
                toggle->SetIsOnWithoutNotify(static_cast<int>(i) == targetScreen);
        }
    }
}

void ScrollSnapBase::ToggleNavigationButtons(int targetScreen) {
    if (isInfinite) return;
    if (GameObject* prev = prevButton.Get()) {
        if (auto* s = prev->GetComponent<Selectable>()) s->SetInteractable(targetScreen > 0);
    }
    if (GameObject* next = nextButton.Get()) {
        // With no pages the limit is -1, so both buttons are disabled.
        if (auto* s = next->GetComponent<Selectable>()) s->SetInteractable(targetScreen < screens - 1);
    }
}

// ---- page stepping ----

void ScrollSnapBase::SetCurrentPage(int page) {
    // Page 0 also counts as valid when there are no pages. A page that is out of range or already
    // current is ignored without an event.
    const bool valid = (page >= 0 && page < screens) || (page == 0 && screens == 0);
    if (!valid || page == currentPage) return;
    previousPage = currentPage;
    currentPage = page;
    UpdateVisible();
    // GoToScreen sets lerp beforehand and calls ScreenChange itself, so skipping it here avoids a
    // second call.
    if (!lerp) ScreenChange();
    ChangeBulletsInfo(currentPage);
    ToggleNavigationButtons(currentPage);
    // Raised last, so handlers find the page, bullets and buttons already updated.
    OnSelectionPageChangedEvent.Invoke(currentPage);
}

Vector2 ScrollSnapBase::GetPositionForPage(int page) const {
    return {scrollStartPosition - static_cast<float>(page) * childSize, ContainerPosition().y};
}

// The inverse of GetPositionForPage, rounded to the nearest page: with origin 0 and childSize 800,
// a position of -1250 gives 1.56 and so page 2. The first check prevents a division by zero and a
// clamp whose upper bound lies below 0.
int ScrollSnapBase::GetPageForPosition(Vector2 position) const {
    if (screens <= 0 || childSize <= 0.0f) return 0;
    const int page = static_cast<int>(std::lround((scrollStartPosition - position.x) / childSize));
    return std::clamp(page, 0, screens - 1);
}

bool ScrollSnapBase::IsRectSettledOnaPage(Vector2 position) const {
    return std::fabs(GetPositionForPage(GetPageForPosition(position)).x - position.x) < kSettleDistance;
}

void ScrollSnapBase::GoToScreen(int screenIndex) {
    if (screenIndex < 0 || screenIndex >= screens) return;
    lerp = true;
    // The view's own glide would fight the move.
    if (ScrollRect* view = View()) view->StopMovement();
    // Choosing the current page again changes nothing here, but the move still runs and brings the
    // container back onto it. currentPage has to be set before the target is worked out from it.
    SetCurrentPage(screenIndex);
    lerpTarget = GetPositionForPage(currentPage);
    ScreenChange();
}

void ScrollSnapBase::NextScreen() {
    if (currentPage < screens - 1) GoToScreen(currentPage + 1);
}

void ScrollSnapBase::PreviousScreen() {
    if (currentPage > 0) GoToScreen(currentPage - 1);
}

void ScrollSnapBase::ScrollToClosestElement() {
    lerp = true;
    if (ScrollRect* view = View()) view->StopMovement();
    SetCurrentPage(GetPageForPosition(ContainerPosition()));
    lerpTarget = GetPositionForPage(currentPage);
}

void ScrollSnapBase::EndScreenChange() {
    settled = true;
    OnSelectionChangeEndEvent.Invoke(currentPage);
}

// True for a slow movement in either direction: from a startingSpeed of 0 and with a threshold of
// 100, both 60 and -60 pass, while 150 and 0 do not.
bool ScrollSnapBase::IsRectMovingSlowerThanThreshold(float startingSpeed) const {
    const ScrollRect* view = View();
    if (!view) return false;
    const float v = view->Velocity().x;
    return (v > startingSpeed && v < swipeVelocityThreshold) || (v < startingSpeed && v > -swipeVelocityThreshold);
}

// ---- frame and drags ----

void ScrollSnapBase::Update() {
    // Lets OnEndDrag act again; between two updates it handles only one end of a drag.
    endDragHandled = false;
    ScrollRect* view = View();
    if (!view || !Container()) return;
    if (!lerp && view->Velocity() == Vector2{} && view->inertia) {
        // The view has come to rest between two pages. settled blocks this after a finished move
        // until the next drag clears it.
        if (!settled && !pointerDown && !IsRectSettledOnaPage(ContainerPosition())) ScrollToClosestElement();
        return;
    }
    if (lerp) {
        const float dt = useTimeScale ? Time::DeltaTime() : Time::UnscaledDeltaTime();
        // Covers a share of the remaining way each frame, 20 % at a speed of 10 and a dt of 0.02,
        // so the move slows towards its target. The limit of 1 keeps a long frame from
        // overshooting.
        const Vector2 position = Vector2::Lerp(ContainerPosition(), lerpTarget, std::min(1.0f, transitionSpeed * dt));
        SetContainerPosition(position);
        if (Vector2::Distance(position, lerpTarget) < kSettleDistance) {
            SetContainerPosition(lerpTarget);
            lerp = false;
            EndScreenChange();
        }
    }
    if (useHardSwipe) return;
    // currentPage follows the container even during a move. The destination is held by lerpTarget
    // alone, so a change of page here does not redirect the move.
    SetCurrentPage(GetPageForPosition(ContainerPosition()));
    // Takes over a glide once it has become slow. ScrollToClosestElement stops the view's own
    // velocity, so the two do not compete.
    if (!pointerDown && std::fabs(view->Velocity().x) > kMovingVelocity && IsRectMovingSlowerThanThreshold(0.0f))
        ScrollToClosestElement();
}

void ScrollSnapBase::OnBeginDrag(PointerEventData& /*eventData*/) {
    pointerDown = true;
    settled = false;
    ScreenChange();
    startPosition = ContainerPosition();
}

// Ends a running move, or Update would keep pulling the container against the pointer.
void ScrollSnapBase::OnDrag(PointerEventData& /*eventData*/) { lerp = false; }

void ScrollSnapBase::OnEndDrag(PointerEventData& eventData) {
    if (endDragHandled) return;
    endDragHandled = true;
    pointerDown = false;
    ScrollRect* view = View();
    if (!view || !view->horizontal) return;
    if (useSwipeDeltaThreshold && std::fabs(eventData.delta.x) < swipeDeltaThreshold) {
        ScrollToClosestElement();
        return;
    }
    const Vector2 now = ContainerPosition();
    const float distance = Vector2::Distance(startPosition, now);
    const float movedLeft = startPosition.x - now.x;  // > 0: the pages moved left, towards the next
    // Update leaves currentPage alone in this mode, so a swipe steps one page from where the drag
    // began, however far it went.
    if (useHardSwipe) {
        view->StopMovement();
        if (distance > fastSwipeThreshold) {
            if (movedLeft > 0) {
                NextScreen();
            } else {
                PreviousScreen();
            }
        } else {
            ScrollToClosestElement();
        }
        return;
    }
    // Other drags are not snapped here; the view keeps its glide, and Update snaps once it slows
    // or stops.
    if (useFastSwipe && distance < ScrollerWidth() && distance >= fastSwipeThreshold) {
        view->StopMovement();
        const float third = childSize / 3.0f;
        if (movedLeft > 0) {
            // With childSize 900 a swipe of 200 steps to the next page, while one of 400 goes to
            // whichever page is nearest.
            if (movedLeft > third) {
                ScrollToClosestElement();
            } else {
                NextScreen();
            }
        } else if (-movedLeft > third) {
            ScrollToClosestElement();
        } else {
            PreviousScreen();
        }
    }
}

// ---- pages ----

void ScrollSnapBase::AddChild(GameObject& page, bool worldPositionStays) {
    RectTransform* c = Container();
    if (!c) return;
    if (ScrollRect* view = View()) view->SetHorizontalNormalizedPosition(0.0f);
    page.transform().SetParent(&c->transform(), worldPositionStays);
    CollectPages();
    DistributePages();
    UpdateVisible();
    // currentPage is unchanged, so the view returns to the same page number after the layout.
    SetScrollContainerPosition();
}

Ref<GameObject> ScrollSnapBase::RemoveChild(int index, bool worldPositionStays) {
    RectTransform* c = Container();
    if (!c || index < 0 || index >= static_cast<int>(c->transform().ChildCount())) return {};
    if (ScrollRect* view = View()) view->SetHorizontalNormalizedPosition(0.0f);
    GameObject& removed = c->transform().GetChild(static_cast<std::size_t>(index)).gameObject();
    // The page is only detached, not destroyed, and goes back to the caller. An index out of range
    // gives an empty reference instead.
    removed.transform().SetParent(nullptr, worldPositionStays);
    CollectPages();
    DistributePages();
    UpdateVisible();
    // Removing the last of three pages while it is current moves currentPage from 2 to 1. The
    // inner max keeps the bounds valid when no page is left.
    currentPage = std::clamp(currentPage, 0, std::max(0, screens - 1));
    SetScrollContainerPosition();
    return Ref<GameObject>(removed);
}

std::vector<Ref<GameObject>> ScrollSnapBase::RemoveAllChildren(bool worldPositionStays) {
    std::vector<Ref<GameObject>> removed;
    RectTransform* c = Container();
    if (!c) return removed;
    const std::size_t count = c->transform().ChildCount();
    removed.resize(count);
    // Runs backwards because each detached page shortens the child list; storing by i still
    // returns the pages in their original order.
    for (std::size_t i = count; i-- > 0;) {
        GameObject& page = c->transform().GetChild(i).gameObject();
        page.transform().SetParent(nullptr, worldPositionStays);
        removed[i] = Ref<GameObject>(page);
    }
    if (ScrollRect* view = View()) view->SetHorizontalNormalizedPosition(0.0f);
    currentPage = 0;
    CollectPages();
    DistributePages();
    UpdateVisible();
    return removed;
}

}  // namespace Engine::UI
