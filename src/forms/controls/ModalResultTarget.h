#pragma once

// What a button needs of the form it sits on: the form's modal result. The
// base form implements it; a non-zero result set on a modal form ends it.
class ModalResultTarget {
public:
    virtual int modalResult() const = 0;
    virtual void setModalResult(int result) = 0;

protected:
    ~ModalResultTarget() = default;
};
