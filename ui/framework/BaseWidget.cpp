/*
 * Runs a widget's life cycle through subclass hooks, with one flag pairing subscribe and
 * unsubscribe: subscribing again first drops the old subscription, and Dispose unsubscribes before
 * DisposeInternal tears the widget down.
 */
#include "ui/framework/BaseWidget.h"

namespace ui {

void BaseWidget::Initialize()
{
    _timeElapsed = 0.0f;
    InitializeInternal();
    SubscribeToEvents();
}

void BaseWidget::SubscribeToEvents()
{
    if (_isSubscribedToEvents) UnSubscribeToEventsInternal();
    SubscribeToEventsInternal();
    _isSubscribedToEvents = true;
}

void BaseWidget::UnSubscribeToEvents()
{
    if (!_isSubscribedToEvents) return;
    UnSubscribeToEventsInternal();
    _isSubscribedToEvents = false;
}

void BaseWidget::Dispose()
{
    if (_isSubscribedToEvents) {
        UnSubscribeToEventsInternal();
        _isSubscribedToEvents = false;
    }
    DisposeInternal();
}

} // namespace ui
