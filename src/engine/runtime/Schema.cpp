/*
 * Describes what a JSON value must look like and checks values against that, gathering breaches
 * with their paths instead of stopping at the first. A `Schema` holds a shared `Form` that is not
 * changed once built: refining a schema copies its form. `check` walks the schema and the value
 * together through `checkAs` and `visit`, which put breaches, declared names and references into
 * one `Document`. References are resolved only after the walk, so a name may be used before the
 * place that declares it.
 */
#include "engine/runtime/Schema.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace engine {

// One struct serves all types, and `visit` reads only the fields that matter for the value at
// hand: a limit set on a text has no effect.
struct Schema::Form {
    enum class Type { Number, Integer, Text, Flag, Any, Object, Map, List, Either };

    Type type = Type::Any;
    // Inclusive, like `most`; unset means no limit.
    std::optional<double> least;
    std::optional<double> most;
    // Exclusive: with a bound of 0, the value 0 is refused and 0.1 is taken.
    std::optional<double> bound;
    // The texts allowed; when empty, all are.
    std::vector<std::string> texts;
    bool nonEmpty = false;
    std::size_t fewestItems = 0;
    std::size_t mostItems = SIZE_MAX;
    // Accepts keys that `keys` does not name, without checking their values.
    bool open = false;
    std::vector<Key> keys;
    // The form of a map's values or a list's items. A list without one leaves its items unchecked.
    std::shared_ptr<const Form> item;
    std::vector<Schema> forms;
    // The kind under which a text, or each key of an object, is recorded as a name.
    std::string declares;
    // The kind among whose names a text, or each key of an object, must be found.
    std::string refersTo;
    // Run in order, and only on a value whose own check has added no breach.
    std::vector<Rule> rules;
};

// What one call of `check` gathers, shared by all the `SchemaCheck` places of that walk.
struct SchemaCheck::Document {
    struct Reference {
        std::string kind;
        std::string name;
        std::string path;
    };

    std::vector<SchemaBreach> breaches;
    // The declared names, by kind.
    std::map<std::string, std::set<std::string>, std::less<>> names;
    std::vector<Reference> references;
};

namespace {

using Type = Schema::Form::Type;

std::string typeName(Type type) {
    switch (type) {
    case Type::Number: return "a number";
    case Type::Integer: return "a whole number";
    case Type::Text: return "a text";
    case Type::Flag: return "true or false";
    case Type::Object:
    case Type::Map: return "an object";
    case Type::List: return "a list";
    case Type::Any:
    case Type::Either: break;
    }
    return "anything";
}

std::string describe(const Json& value) {
    // `dump` adds the quotes and escapes, so a text of digits can be told from a number in the
    // message.
    if (value.is_string())
        return "the text " + value.dump();
    if (value.is_object())
        return "an object";
    if (value.is_array())
        return "a list";
    return value.dump();
}

std::string join(const std::string& path, const std::string& member) {
    // The root has an empty path, so paths do not begin with a slash: "units" and then "0" give
    // "units/0".
    return path.empty() ? member : path + "/" + member;
}

/// Edits that turn one key into another, for a hint at a misspelt key.
std::size_t distance(std::string_view a, std::string_view b) {
    // A single row of the edit table is enough. After `i` letters of `a`, `row[j]` holds the edits
    // that turn them into the first `j` letters of `b`. From "sped" to "speed" the result is 1.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Kept before it is overwritten, because it is the diagonal neighbour of the next
            // column.
            const std::size_t above = row[j];
            // The cheapest of dropping a letter of `a`, adding one of `b`, and keeping or
            // replacing the current one.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string unknownKey(const std::string& key, const std::vector<Schema::Key>& keys) {
    const Schema::Key* closest = nullptr;
    // Only keys at most 2 edits away are suggested. Among equally close ones the first wins, since
    // a later one must be strictly closer.
    std::size_t best = 3;
    for (const Schema::Key& known : keys) {
        if (const std::size_t edits = distance(key, known.name); edits < best) {
            best = edits;
            closest = &known;
        }
    }
    return closest ? "is not a known key; did you mean \"" + closest->name + "\"?" : "is not a known key";
}

}  // namespace

Schema Schema::with(const std::function<void(Form&)>& change) const {
    // The copy keeps this schema, and any other that shares its form, as it was. Forms nested in
    // `item` are shared, not copied.
    auto form = std::make_shared<Form>(*_form);
    change(*form);
    return Schema(std::move(form));
}

namespace {

Schema::Form formOf(Type type) {
    Schema::Form form;
    form.type = type;
    return form;
}

}  // namespace

Schema Schema::number() {
    return Schema(std::make_shared<Form>(formOf(Type::Number)));
}

Schema Schema::integer() {
    return Schema(std::make_shared<Form>(formOf(Type::Integer)));
}

Schema Schema::text() {
    return Schema(std::make_shared<Form>(formOf(Type::Text)));
}

Schema Schema::flag() {
    return Schema(std::make_shared<Form>(formOf(Type::Flag)));
}

Schema Schema::any() {
    return Schema(std::make_shared<Form>(formOf(Type::Any)));
}

Schema Schema::object(std::vector<Key> keys) {
    Form form = formOf(Type::Object);
    form.keys = std::move(keys);
    return Schema(std::make_shared<Form>(std::move(form)));
}

Schema Schema::mapOf(Schema value) {
    Form form = formOf(Type::Map);
    form.item = std::move(value._form);
    return Schema(std::make_shared<Form>(std::move(form)));
}

Schema Schema::listOf(Schema item) {
    Form form = formOf(Type::List);
    form.item = std::move(item._form);
    return Schema(std::make_shared<Form>(std::move(form)));
}

Schema Schema::either(std::vector<Schema> forms) {
    Form form = formOf(Type::Either);
    form.forms = std::move(forms);
    return Schema(std::make_shared<Form>(std::move(form)));
}

Schema Schema::atLeast(double least) const {
    return with([&](Form& form) { form.least = least; });
}

Schema Schema::atMost(double most) const {
    return with([&](Form& form) { form.most = most; });
}

Schema Schema::above(double bound) const {
    return with([&](Form& form) { form.bound = bound; });
}

Schema Schema::oneOf(std::vector<std::string> texts) const {
    // Moving out of a captured reference works because `with` calls the change once, before it
    // returns.
    return with([&](Form& form) { form.texts = std::move(texts); });
}

Schema Schema::nonEmpty() const {
    return with([](Form& form) { form.nonEmpty = true; });
}

Schema Schema::sized(std::size_t least, std::size_t most) const {
    return with([&](Form& form) {
        form.fewestItems = least;
        form.mostItems = most;
    });
}

Schema Schema::open() const {
    return with([](Form& form) { form.open = true; });
}

Schema Schema::declares(std::string kind) const {
    return with([&](Form& form) { form.declares = std::move(kind); });
}

Schema Schema::refersTo(std::string kind) const {
    return with([&](Form& form) { form.refersTo = std::move(kind); });
}

Schema Schema::rule(Rule rule) const {
    // Adds to the earlier rules, whereas setting a limit again replaces the one before.
    return with([&](Form& form) { form.rules.push_back(std::move(rule)); });
}

std::vector<SchemaBreach> Schema::check(const Json& value, const NameLookup& lookup) const {
    SchemaCheck::Document document;
    SchemaCheck(document, "").checkAs(*this, value);
    for (const auto& reference : document.references) {
        const auto declared = document.names.find(reference.kind);
        // Names declared in the document itself come first, then `lookup` is asked. Without a
        // lookup, only the document's own names count.
        if (declared != document.names.end() && declared->second.contains(reference.name))
            continue;
        if (lookup && lookup(reference.kind, reference.name))
            continue;
        // Chooses the article by the first letter: "an item", but "a hero".
        const bool vowel = reference.kind.find_first_of("aeiou") == 0;
        document.breaches.push_back({reference.path, fmt::format("\"{}\" is not {} {}", reference.name,
                                                                 vowel ? "an" : "a", reference.kind)});
    }
    // A member of a local variable would be copied without the explicit move.
    return std::move(document.breaches);
}

void SchemaCheck::fail(const std::string& cause) {
    _document.breaches.push_back({_path, cause});
}

void SchemaCheck::failAt(const std::string& member, const std::string& cause) {
    at(member).fail(cause);
}

void SchemaCheck::refer(const std::string& kind, const std::string& name, const std::string& member) {
    // Only noted here; `check` decides once all names are known.
    _document.references.push_back({kind, name, member.empty() ? _path : join(_path, member)});
}

void SchemaCheck::checkAs(const Schema& schema, const Json& value, const std::string& member) {
    SchemaCheck place = member.empty() ? *this : at(member);
    // Null counts as missing for every type, even for `any`.
    if (value.is_null())
        place.fail("is missing");
    else
        place.visit(*schema._form, value);
}

SchemaCheck SchemaCheck::at(const std::string& member) const {
    return SchemaCheck(_document, join(_path, member));
}

bool SchemaCheck::fits(const Schema::Form& form, const Json& value) const {
    switch (form.type) {
    // Compares types alone and looks neither at limits nor inside objects and lists. A fraction
    // fits an integer here, so that `visit` can refuse it with a more exact message.
    case Type::Number:
    case Type::Integer: return value.is_number();
    case Type::Text: return value.is_string();
    case Type::Flag: return value.is_boolean();
    case Type::Object:
    case Type::Map: return value.is_object();
    case Type::List: return value.is_array();
    case Type::Either:
        return std::ranges::any_of(form.forms,
                                   [&](const Schema& choice) { return fits(*choice._form, value); });
    case Type::Any: break;
    }
    return true;
}

void SchemaCheck::visit(const Schema::Form& form, const Json& value) {
    if (form.type == Type::Either) {
        // The first form of the fitting type is taken for good, and its breaches are not weighed
        // against later forms. So the order matters: of two object forms, the second is not
        // reached.
        const auto choice = std::ranges::find_if(
            form.forms, [&](const Schema& option) { return fits(*option._form, value); });
        if (choice == form.forms.end()) {
            std::vector<std::string> names;
            for (const Schema& option : form.forms)
                names.push_back(typeName(option._form->type));
            return fail(fmt::format("must be {}, not {}", fmt::join(names, " or "), describe(value)));
        }
        // Comparing counts shows whether this value added a breach. Earlier breaches elsewhere in
        // the document do not keep its rules from running.
        const std::size_t before = _document.breaches.size();
        visit(*choice->_form, value);
        if (_document.breaches.size() == before)
            for (const Schema::Rule& rule : form.rules)
                rule(value, *this);
        return;
    }
    if (!fits(form, value))
        return fail(fmt::format("must be {}, not {}", typeName(form.type), describe(value)));

    const std::size_t before = _document.breaches.size();
    // Nothing inside is looked at, and no name is declared or referred to; the rules below still
    // run.
    if (form.type == Type::Any) {
    } else if (value.is_number()) {
        const double number = value.get<double>();
        if (!std::isfinite(number) || std::abs(number) > Schema::LIMIT)
            return fail(fmt::format("must lie within ±{}, not {}", Schema::LIMIT, value.dump()));
        // 2.0 passes as a whole number, while 1.5 differs from its floor of 1 and is refused.
        if (form.type == Type::Integer && number != std::floor(number))
            return fail(fmt::format("must be a whole number, not {}", value.dump()));
        // At most one of the three limits is reported for a number.
        if (form.least && number < *form.least)
            fail(fmt::format("must be at least {}, not {}", *form.least, value.dump()));
        else if (form.bound && number <= *form.bound)
            fail(fmt::format("must be above {}, not {}", *form.bound, value.dump()));
        else if (form.most && number > *form.most)
            fail(fmt::format("must be at most {}, not {}", *form.most, value.dump()));
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (form.nonEmpty && text.empty())
            fail("must not be empty");
        else if (!form.texts.empty() && std::ranges::find(form.texts, text) == form.texts.end())
            fail(fmt::format("must be one of {}, not {}", fmt::join(form.texts, ", "), value.dump()));
        // Recorded even when the text was just refused, so that references to it do not become
        // further breaches.
        if (!form.declares.empty())
            _document.names[form.declares].insert(text);
        if (!form.refersTo.empty())
            refer(form.refersTo, text);
    } else if (value.is_object()) {
        visitObject(form, value);
    } else if (value.is_array()) {
        visitList(form, value);
    }
    // A rule can count on the value and all it holds having passed the checks above. Its
    // references are not resolved yet at this point.
    if (_document.breaches.size() == before)
        for (const Schema::Rule& rule : form.rules)
            rule(value, *this);
}

void SchemaCheck::visitObject(const Schema::Form& form, const Json& value) {
    if (form.nonEmpty && value.empty())
        fail("must not be empty");
    // For objects and maps alike, the keys are the names, and a reference is reported at the path
    // of its key.
    for (const auto& [key, member] : value.items()) {
        if (!form.declares.empty())
            _document.names[form.declares].insert(key);
        if (!form.refersTo.empty())
            refer(form.refersTo, key, key);
    }
    if (form.type == Type::Map) {
        // Goes through `checkAs`, so a null entry of a map is reported as missing.
        for (const auto& [key, member] : value.items())
            checkAs(Schema(form.item), member, key);
        return;
    }
    for (const Schema::Key& key : form.keys) {
        const auto member = value.find(key.name);
        // A key that holds null is treated like one that is not there: a breach if it is required,
        // otherwise passed over.
        if (member != value.end() && !member->is_null())
            at(key.name).visit(*key.schema._form, *member);
        else if (key.presence == Schema::REQUIRED)
            failAt(key.name, "is missing");
    }
    if (form.open)
        return;
    // Goes through the value's keys rather than the schema's, so an unknown key is reported even
    // when it holds null.
    for (const auto& member : value.items()) {
        const std::string& key = member.key();
        if (std::ranges::none_of(form.keys, [&](const Schema::Key& known) { return known.name == key; }))
            failAt(key, unknownKey(key, form.keys));
    }
}

void SchemaCheck::visitList(const Schema::Form& form, const Json& value) {
    // Only one breach is given for the length, but the items are checked below in any case.
    if (form.nonEmpty && value.empty())
        fail("must not be empty");
    else if (value.size() < form.fewestItems)
        fail(fmt::format("must have at least {} items, not {}", form.fewestItems, value.size()));
    else if (value.size() > form.mostItems)
        fail(fmt::format("must have at most {} items, not {}", form.mostItems, value.size()));
    if (!form.item)
        return;
    // The index becomes part of the path, counted from 0: the third item of "units" is "units/2".
    for (std::size_t index = 0; index < value.size(); ++index)
        checkAs(Schema(form.item), value[index], std::to_string(index));
}

}  // namespace engine
