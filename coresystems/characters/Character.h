#pragma once

#include "coresystems/characters/CharacterDynamicModel.h"
#include "coresystems/characters/CharacterStaticModel.h"
#include "kernel/mvc/IModel.h"

#include <memory>
#include <string>

namespace coresystems {

// A character entity: its template, the player's record and the character it evolves into (set by
// the character warehouse; held weakly, since evolution chains may loop).
class Character : public kernel::IModel {
public:
    Character(std::shared_ptr<CharacterStaticModel> templateRecord, std::shared_ptr<CharacterDynamicModel> data)
        : Template(std::move(templateRecord)), Data(std::move(data))
    {
    }

    std::string Id() const override { return Data ? Data->id : std::string(); }
    void SetId(const std::string& id) override
    {
        if (Data) Data->id = id;
    }
    std::string TemplateId() const { return Template ? Template->id : std::string(); }
    int32_t Level() const { return Data ? Data->level() : 0; }
    void SetLevel(int32_t value)
    {
        if (Data) Data->set_level(value);
    }
    std::shared_ptr<Character> EvolutionTarget() const { return _evolutionTarget.lock(); }
    void SetEvolutionTarget(const std::shared_ptr<Character>& target) { _evolutionTarget = target; }
    virtual std::string ToString() const { return Id() + "[" + TemplateId() + "]"; }

    std::shared_ptr<CharacterStaticModel> Template;
    std::shared_ptr<CharacterDynamicModel> Data;

private:
    std::weak_ptr<Character> _evolutionTarget;
};

// Makes character entities from their records.
class ICharacterFactory {
public:
    virtual ~ICharacterFactory() = default;
    virtual std::shared_ptr<Character> Create(std::shared_ptr<CharacterStaticModel> templateRecord,
                                              std::shared_ptr<CharacterDynamicModel> data) = 0;
};

class CharacterFactory : public ICharacterFactory {
public:
    std::shared_ptr<Character> Create(std::shared_ptr<CharacterStaticModel> templateRecord,
                                      std::shared_ptr<CharacterDynamicModel> data) override
    {
        return std::make_shared<Character>(std::move(templateRecord), std::move(data));
    }
};

} // namespace coresystems
