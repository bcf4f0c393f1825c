#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bake/core/JobKey.h"

namespace keepsake::bake {

/// The bytes that a job will make. Bakers only describe products; one is made later, on a worker thread, and only if
/// an output needs it and the cache lacks it. Copies are cheap and stand for the same job.
class Product {
public:
    /// Is handed the bytes of the product's inputs, in order. It outlives the baker's call, so it owns what it uses.
    using MakeFromInputs = std::function<std::string(const std::vector<std::string>& inputs)>;

    /// Bytes that are already at hand, such as a copied source or a small generated text.
    static Product Of(std::string bytes);

    /// `label` names the job in the progress line and in errors.
    Product(std::string label, JobKey key, std::function<std::string()> make);

    /// A product made from others, whose keys are added to its own.
    Product(std::string label, JobKey key, std::vector<Product> inputs, MakeFromInputs make);

    const std::string& Label() const { return _job->label; }
    const std::string& Key() const { return _job->key; }
    const std::vector<Product>& Inputs() const { return _job->inputs; }

    /// Runs the job, given the bytes of its inputs.
    std::string MakeFrom(const std::vector<std::string>& inputs) const { return _job->make(inputs); }

    /// Runs the job and those of its inputs on this thread, with no cache.
    std::string MakeNow() const;

private:
    struct Job {
        std::string label;
        std::string key;
        std::vector<Product> inputs;
        MakeFromInputs make;
    };

    std::shared_ptr<const Job> _job;
};

}  // namespace keepsake::bake
