// A 1,000-slot ALL inventory: 1,000 items of distinct templates added and removed, then 1,000 items stacked
// over 10 templates; beside the same searches over plain containers.
#include "bench/support/CountingAllocator.h"
#include "coresystems/inventory/Inventory.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/warehouses/ItemWarehouse.h"

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using namespace coresystems;
constexpr int kSlots = 1000;

struct World {
    std::shared_ptr<server::gamedata::ItemWarehouse> items = std::make_shared<server::gamedata::ItemWarehouse>();
    std::shared_ptr<server::gamedata::GameDynamicModel> model = std::make_shared<server::gamedata::GameDynamicModel>();
    Inventory inventory;
    std::vector<std::shared_ptr<Item>> distinct;
    std::vector<std::shared_ptr<Item>> stacked;

    World()
    {
        auto t = std::make_shared<Inventory::StaticModel>();
        t->id = "BAG";
        t->size = {kSlots};
        t->slot_groups = {"ALL"};
        auto d = std::make_shared<InventoryDynamicModel>();
        d->id = "bag";
        inventory.SetServices(items, model);
        inventory.Init(t, d);
        std::vector<std::shared_ptr<ItemStaticModel>> templates;
        for (int i = 0; i < kSlots; ++i) {
            auto it = std::make_shared<ItemStaticModel>();
            it->id = "t" + std::to_string(i);
            templates.push_back(it);
        }
        auto make = [&](const std::string& id, const std::shared_ptr<ItemStaticModel>& t) {
            auto r = std::make_shared<Item::DynamicModel>();
            r->id = id;
            r->templateId = t->id;
            r->quantity = 1;
            return std::make_shared<Item>(t, r);
        };
        for (int i = 0; i < kSlots; ++i) distinct.push_back(make("d" + std::to_string(i), templates[static_cast<std::size_t>(i)]));
        for (int i = 0; i < kSlots; ++i) stacked.push_back(make("s" + std::to_string(i), templates[static_cast<std::size_t>(i % 10)]));
    }
};

void BM_InventoryItems(benchmark::State& state)
{
    World w;
    for (auto _ : state) {
        for (const auto& item : w.distinct) {
            w.items->Register(item->Id(), item);
            w.inventory.AddItem(item);
        }
        for (int p = 0; p < kSlots; ++p) w.inventory.RemoveSlot(p);
        for (const auto& item : w.stacked) {
            item->SetQuantity(1);
            w.items->Register(item->Id(), item);
            w.inventory.AddItem(item);
        }
        benchmark::DoNotOptimize(w.inventory.Data->Count());
        for (int p = 0; p < 10; ++p) w.inventory.Data->RemoveSlot(p);
        w.items->Clear();
    }
}
BENCHMARK(BM_InventoryItems)->Unit(benchmark::kMillisecond);

// The same searches with no entities, shared pointers or virtual calls.
struct PlainItem {
    std::string templateId;
    int quantity = 1;
};

struct PlainInventory {
    std::vector<std::pair<int, std::string>> slots;  // slot order
    std::unordered_map<std::string, PlainItem> items;

    const std::string* At(int position) const
    {
        for (const auto& [p, id] : slots)
            if (p == position) return &id;
        return nullptr;
    }
    PlainItem* ByTemplate(const std::string& templateId)
    {
        PlainItem* empty = nullptr;
        for (const auto& [p, id] : slots) {
            auto it = items.find(id);
            if (it == items.end() || it->second.templateId != templateId) continue;
            if (it->second.quantity >= 1) return &it->second;
            empty = &it->second;
        }
        return empty;
    }
    bool Add(const std::string& id)
    {
        const PlainItem& item = items.at(id);
        int free = -1;
        for (int p = 0; p < kSlots && free < 0; ++p) {
            const std::string* held = At(p);
            if (!held) free = p;
            else if (auto it = items.find(*held); it != items.end() && it->second.templateId == item.templateId) free = p;
        }
        if (free < 0) return false;
        for (const auto& [p, held] : slots)
            if (held == id) return false;
        if (PlainItem* stack = ByTemplate(item.templateId)) {
            stack->quantity += std::max(item.quantity, 1);
            return true;
        }
        slots.emplace_back(free, id);
        return true;
    }
    void RemoveSlot(int position)
    {
        for (auto it = slots.begin(); it != slots.end(); ++it)
            if (it->first == position) {
                items.erase(it->second);
                slots.erase(it);
                return;
            }
    }
};

void BM_PlainInventoryBaseline(benchmark::State& state)
{
    PlainInventory inv;
    std::vector<std::string> distinct;
    std::vector<std::string> stacked;
    for (int i = 0; i < kSlots; ++i) distinct.push_back("d" + std::to_string(i));
    for (int i = 0; i < kSlots; ++i) stacked.push_back("s" + std::to_string(i));
    for (auto _ : state) {
        for (int i = 0; i < kSlots; ++i) {
            inv.items[distinct[static_cast<std::size_t>(i)]] = PlainItem{"t" + std::to_string(i), 1};
            inv.Add(distinct[static_cast<std::size_t>(i)]);
        }
        for (int p = 0; p < kSlots; ++p) inv.RemoveSlot(p);
        for (int i = 0; i < kSlots; ++i) {
            inv.items[stacked[static_cast<std::size_t>(i)]] = PlainItem{"t" + std::to_string(i % 10), 1};
            inv.Add(stacked[static_cast<std::size_t>(i)]);
        }
        benchmark::DoNotOptimize(inv.slots.size());
        inv.slots.clear();
        inv.items.clear();
    }
}
BENCHMARK(BM_PlainInventoryBaseline)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
