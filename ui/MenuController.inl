#pragma once

// The template members of MenuController; included by MenuController.h only.

#include "platform/di/Container.h"
#include "ui/framework/Menu.h"

namespace ui {

template <class T>
platform::di::NeedList MenuController<T>::Needs()
{
    platform::di::NeedList needs = MenuControllerBase::Needs();
    needs.push_back(platform::di::Need::Optional<T>());
    return needs;
}

template <class T>
void MenuController<T>::Inject(platform::di::Container& container)
{
    MenuControllerBase::Inject(container);
    menu = platform::engine::Handle<T>::From(container.TryResolve<T>().get());
}

template <class T>
Menu* MenuController<T>::BaseMenu() const
{
    return menu.get();
}

} // namespace ui
