#pragma once

#include "platform/fsm/FsmAction.h"

namespace meta {

// The base of the tutorial graphs' actions; the tutorial services it carries come with the tutorials.
class TutorialAction : public platform::fsm::FsmAction {};

} // namespace meta
