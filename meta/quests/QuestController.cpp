/*
 * Measures a quest's goals, writes their progress into the quest's record and tells the listener
 * when something becomes done. Initialize takes the record and definition, fits the record's
 * arrays to the goal count and then calls Init, where each kind of quest prepares itself. For a
 * device-measured quest, RefreshProgressAll asks GetActualAmount for every goal and sets the
 * completed flag. For a server-resolved quest the flag comes with the record, and SyncWithServer
 * swaps in a fresh one and reports completion. Inject has to come before Initialize, since Init
 * uses the services and the container.
 */
#include "meta/quests/QuestController.h"

#include "platform/di/Container.h"
#include "platform/engine/Log.h"

#include <charconv>
#include <cmath>

namespace meta {

using platform::engine::Log;

namespace {

// The shortest text that reads back as the same float ("10", "2.5").
void AppendShortest(std::string& out, float value)
{
    // Shortest float text stays well under 32 characters, sign and exponent included, so the
    // conversion has room for any value.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

} // namespace

platform::di::NeedList QuestController::Needs()
{
    using platform::di::Need;
    return {Need::Of<IQuestDataService>(), Need::Of<IQuestPersistentService>(), Need::Optional<IQuestEventListener>()};
}

void QuestController::Inject(platform::di::Container& container)
{
    _dataService = container.Resolve<IQuestDataService>();
    _persistentService = container.Resolve<IQuestPersistentService>();
    _eventListener = container.TryResolve<IQuestEventListener>();
    // Held weakly, so a quest does not keep its container alive; Init has to lock it and copes
    // with it being gone.
    _container = container.weak_from_this();
}

void QuestController::Initialize(std::shared_ptr<server::gamedata::QuestDynamicModel> model,
                                 std::shared_ptr<server::gamedata::QuestStaticModel> definition)
{
    _model = std::move(model);
    _definiton = std::move(definition);
    // Before Init, which indexes goal_start_amount by goal.
    FitArrays();
    Init();
}

void QuestController::FitArrays()
{
    if (!_model || !_definiton) return;
    const std::size_t goals = _definiton->goal_check.size();
    const auto& d = *_definiton;
    // FitArrays runs again whenever the record is replaced, so the flag keeps this to one log line
    // per controller. The definition itself is left short: GoalValue and GoalText supply the 0 or
    // the empty text.
    if (!_shortArraysLogged && (d.goal_context.size() < goals || d.goal_parameter.size() < goals || d.goal_value.size() < goals)) {
        _shortArraysLogged = true;
        Log::Error("#Quests# quest " + d.id + " lists fewer goal contexts, parameters or values than checks; the missing ones read 0 or empty");
    }
    // Resizing keeps the entries already there, so a stored record's progress and start amounts
    // survive; only the added ones get the defaults.
    _model->progress.resize(goals, 0.0f);
    _model->visual_progress.resize(goals);
    _model->goal_start_amount.resize(goals, 0);
    _model->goal_completed.resize(goals, false);
}

int QuestController::GoalValue(int i) const
{
    const auto& values = _definiton->goal_value;
    return i < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(i)] : 0;
}

const std::string& QuestController::GoalText(const std::vector<std::string>& values, int i) const
{
    static const std::string empty;
    return i < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(i)] : empty;
}

void QuestController::RefreshProgressAll()
{
    if (!_model || !_definiton) return;
    bool done = true;
    // The call stands left of the && so that every goal is refreshed even after an earlier one
    // fell short. With no goals, done stays true.
    for (int i = 0; i < GoalCount(); ++i) done = RefreshProgress(i) && done;
    if (!done) {
        // Clearing the flag lets a quest whose amount fell back report its completion again when
        // it next reaches the target.
        _model->set_is_completed(false);
        return;
    }
    // The listener hears only the step from open to done, so a record that was loaded as completed
    // raises no event here.
    if (_model->is_completed()) return;
    _model->set_is_completed(true);
    if (_eventListener) _eventListener->OnQuestComplete(*this);
}

bool QuestController::RefreshProgress(int i)
{
    // The server's verdict stands for each goal; progress and its text are left as they are.
    if (_definiton->resolved_at_server) return _model->is_completed();
    const auto index = static_cast<std::size_t>(i);
    const float target = static_cast<float>(GoalValue(i));
    const float old = _model->progress[index];
    std::string& text = _model->visual_progress[index];
    text.clear();
    // With a start of 40, an actual 47 and a target of 10, the amount is 7: text "7/10", progress
    // 0.7. At an actual 55 the 15 is capped to 10, which gives "10/10" and exactly 1.
    float amount = GetActualAmount(i) - static_cast<float>(_model->goal_start_amount[index]);
    if (amount > target) amount = target;
    // Nothing to reach is done, rather than 0/0 whose NaN would never reach 1.
    const float progress = target > 0.0f ? amount / target : 1.0f;
    AppendShortest(text, amount);
    text.push_back('/');
    AppendShortest(text, target);
    _model->progress[index] = progress;
    const bool done = progress >= 1.0f;
    _model->goal_completed[index] = done;
    // Fires only when this refresh crosses 1, which is why the old value is read before it is
    // overwritten. The negated test also counts an old NaN as not yet done. Goal events come
    // before the quest's own, which waits for the whole loop.
    if (done && !(old >= 1.0f) && _eventListener) _eventListener->OnQuestGoalCompleted(*this, i);
    return done;
}

// ---- measured on the device ----

void QuestControllerLocal::Init()
{
    if (!_definiton || !_model || _definiton->resolved_at_server) return;
    auto container = _container.lock();
    const auto& d = *_definiton;
    // One slot per goal context, null until its checker is made; a slot left null makes
    // GetActualAmount return 0.
    _goalsChecker.assign(d.goal_context.size(), nullptr);
    for (std::size_t i = 0; i < d.goal_context.size(); ++i) {
        const std::string& id = GoalText(d.goal_check, static_cast<int>(i));
        std::string error = "no container";
        if (container) {
            auto made = container->ResolveOrError<IGoalChecker>(id);
            if (made.value) {
                _goalsChecker[i] = made.value;
                continue;
            }
            error = made.error;
        }
        Log::Error("QuestController GoalChecker " + id + " can't be initialized (not found?), in quest " + d.id +
                   " Exception " + error);
    }
    if (_persistentService) {
        // A stored record replaces the one handed in, and the early return keeps its start
        // amounts. Taking them afresh would discount what was gained in earlier runs.
        if (auto stored = _persistentService->LoadQuest(_model->id)) {
            _model = std::move(stored);
            FitArrays();
            return;
        }
    }
    // Needs the checkers made above, as the start is itself a measurement. With a statistic at 40
    // and a target of 10, a QUEST goal starts at 40 and is done at 50, while a GLOBAL goal starts
    // at 0 and is done at once. Other contexts keep the start the record came with.
    for (int i = 0; i < GoalCount(); ++i) {
        const std::string& context = GoalText(d.goal_context, i);
        auto& start = _model->goal_start_amount[static_cast<std::size_t>(i)];
        if (context == SCOPE_GLOBAL)
            start = 0;
        else if (context == SCOPE_QUEST)
            start = static_cast<int32_t>(GetActualAmount(i));
    }
}

float QuestControllerLocal::GetActualAmount(int goalIndex)
{
    const auto index = static_cast<std::size_t>(goalIndex);
    // A checker that could not be made measures nothing: the goal stays open.
    if (index >= _goalsChecker.size() || !_goalsChecker[index]) return 0.0f;
    return static_cast<float>(_goalsChecker[index]->GetActualValue(GoalText(_definiton->goal_parameter, goalIndex)));
}

void QuestControllerLocal::Save()
{
    if (_persistentService && _model) _persistentService->SaveQuest(_model->id, _model);
}

// ---- resolved at the server ----

void QuestControllerServer::Init()
{
    // A quest that is already complete when handed out counts as notified, so the first sync does
    // not announce it.
    _hasNotifiedCompleted = _model && _model->is_completed();
}

void QuestControllerServer::SyncWithServer()
{
    if (!_model || !_dataService) return;
    auto fresh = _dataService->GetQuestServerModel(_model->id);
    // A record that left the server's data keeps the last one seen and reports nothing.
    if (!fresh) return;
    _model = std::move(fresh);
    // The fresh record brings its own array lengths.
    FitArrays();
    // The flag is not lowered here, so syncing reports completion at most once after each
    // Initialize.
    if (!_hasNotifiedCompleted && _model->is_completed()) {
        _hasNotifiedCompleted = true;
        if (_eventListener) _eventListener->OnQuestComplete(*this);
    }
}

} // namespace meta
