// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMap>
#include <functional>

namespace Typeloom {

// One control name shared by several controls told apart by an integer index,
// with one handler that receives the index.
template <typename T> class ControlArray {
public:
    void add(int index, T *control) { m_members.insert(index, control); }
    T *operator()(int index) const { return m_members.value(index, nullptr); }
    bool contains(int index) const { return m_members.contains(index); }
    QList<T *> members() const { return m_members.values(); }
    int size() const { return static_cast<int>(m_members.size()); }

    // Connects `signal` of every member to one handler taking the index.
    template <typename Signal>
    void connectEach(Signal signal, QObject *context, std::function<void(int)> handler) const {
        for (auto it = m_members.cbegin(); it != m_members.cend(); ++it) {
            const int index = it.key();
            QObject::connect(it.value(), signal, context, [handler, index] { handler(index); });
        }
    }

private:
    QMap<int, T *> m_members;
};

} // namespace Typeloom
