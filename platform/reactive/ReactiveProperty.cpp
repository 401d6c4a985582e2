#include "platform/reactive/ReactiveProperty.h"

namespace platform::reactive {

template class ReactiveProperty<int32_t>;
template class ReactiveProperty<float>;
template class ReactiveProperty<bool>;
template class ReactiveProperty<std::string>;

} // namespace platform::reactive
